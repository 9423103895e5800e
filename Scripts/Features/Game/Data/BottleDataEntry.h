/*
 * Holds one bottle as the level data stores it, with its layers in a vector. LevelDataEntry
 * collects these, and GameDataGateway turns them into the game's Bottle objects.
 */
#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Features/Game/Data/WaterDataEntry.h"

namespace Korvashane::Tessaline::Features::Game {

// One bottle of a level in the level data. A full capacity of 0 means the capacity.
class BottleDataEntry {
public:
    BottleDataEntry() = default;
    BottleDataEntry(std::int32_t id, std::int32_t volume, std::int32_t maxVolume, std::vector<WaterDataEntry> content)
        : _id(id), _volume(volume), _maxVolume(maxVolume), _content(std::move(content)) {}

    std::int32_t Id() const { return _id; }
    std::int32_t Volume() const { return _volume; }
    // Resolves the stored 0, so callers need no special case: volume 4 with a stored 0 gives 4,
    // with a stored 6 gives 6.
    std::int32_t MaxVolume() const { return _maxVolume == 0 ? _volume : _maxVolume; }
    const std::vector<WaterDataEntry>& Content() const { return _content; }
    // Gives direct access for editing; nothing here compares the changed layers with the capacity.
    std::vector<WaterDataEntry>& Content() { return _content; }

    nlohmann::ordered_json ToJson() const;
    static BottleDataEntry FromJson(const nlohmann::ordered_json& json);

private:
    std::int32_t _id = 0;
    std::int32_t _volume = 0;
    std::int32_t _maxVolume = 0;
    std::vector<WaterDataEntry> _content;
};

}  // namespace Korvashane::Tessaline::Features::Game
