/*
 * Holds one bottle as a saved game stores it. It has no setters and exposes its layers only as
 * const, so a bottle changes only by being assigned as a whole.
 */
#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Features/Game/Data/SerializableWater.h"

namespace Korvashane::Tessaline::Features::Game {

class SerializableBottle {
public:
    SerializableBottle() = default;
    SerializableBottle(std::int32_t id, std::int32_t volume, std::int32_t maxVolume,
                       std::vector<SerializableWater> content)
        : _id(id), _volume(volume), _maxVolume(maxVolume), _content(std::move(content)) {}

    std::int32_t Id() const { return _id; }
    std::int32_t Volume() const { return _volume; }
    // As stored; 0 in older saves, which readers take as the capacity.
    std::int32_t MaxVolume() const { return _maxVolume; }
    const std::vector<SerializableWater>& Content() const { return _content; }

    nlohmann::ordered_json ToJson() const;
    static SerializableBottle FromJson(const nlohmann::ordered_json& json);

private:
    // The defaults equal what FromJson gives for missing keys, so a default bottle and one read
    // from {} hold the same values.
    std::int32_t _id = 0;
    std::int32_t _volume = 0;
    std::int32_t _maxVolume = 0;
    std::vector<SerializableWater> _content;
};

}  // namespace Korvashane::Tessaline::Features::Game
