/*
 * Holds the four values of one water entry, which can be built in code or read from JSON; after
 * that, short of assigning a whole new entry, just the hidden flag can change.
 */
#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Korvashane::Tessaline::Features::Game {

// One layer of a level in the level data.
class WaterDataEntry {
public:
    WaterDataEntry() = default;
    // Three integers of one type stand side by side, so callers must keep the order id, colour,
    // volume.
    WaterDataEntry(std::int32_t id, std::int32_t colorId, std::int32_t volume, bool isHidden)
        : _id(id), _colorId(colorId), _volume(volume), _isHidden(isHidden) {}

    std::int32_t Id() const { return _id; }
    std::int32_t ColorId() const { return _colorId; }
    std::int32_t Volume() const { return _volume; }
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool hidden) { _isHidden = hidden; }

    nlohmann::ordered_json ToJson() const;
    static WaterDataEntry FromJson(const nlohmann::ordered_json& json);

private:
    std::int32_t _id = 0;
    std::int32_t _colorId = 0;
    std::int32_t _volume = 0;
    bool _isHidden = false;
};

}  // namespace Korvashane::Tessaline::Features::Game
