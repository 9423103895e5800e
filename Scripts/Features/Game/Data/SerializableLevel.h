/*
 * Holds the level part of a saved game, an index and its bottles, with no setters to change one
 * field alone.
 */
#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Features/Game/Data/SerializableBottle.h"

namespace Korvashane::Tessaline::Features::Game {

class SerializableLevel {
public:
    SerializableLevel() = default;
    SerializableLevel(std::int32_t index, std::vector<SerializableBottle> bottles)
        : _index(index), _bottles(std::move(bottles)) {}

    std::int32_t Index() const { return _index; }
    const std::vector<SerializableBottle>& Bottles() const { return _bottles; }

    nlohmann::ordered_json ToJson() const;
    static SerializableLevel FromJson(const nlohmann::ordered_json& json);

private:
    // Counts from zero: the mapper copies the model's index, and the development board shows index
    // 0 as "Level 1".
    std::int32_t _index = 0;
    std::vector<SerializableBottle> _bottles;
};

}  // namespace Korvashane::Tessaline::Features::Game
