#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Features/Game/Data/BottleDataEntry.h"

namespace Korvashane::Tessaline::Features::Game {

// The text of one level in the level data: {"_bottles":[...]}.
class LevelDataEntry {
public:
    LevelDataEntry() = default;
    explicit LevelDataEntry(std::vector<BottleDataEntry> bottles) : _bottles(std::move(bottles)) {}

    const std::vector<BottleDataEntry>& Bottles() const { return _bottles; }
    std::vector<BottleDataEntry>& Bottles() { return _bottles; }

    nlohmann::ordered_json ToJson() const;
    // Compact text, keys in the order of the format.
    std::string ToJsonText() const;
    // Throws FormatException when the text is not a level entry.
    static LevelDataEntry FromJsonText(std::string_view text);

private:
    std::vector<BottleDataEntry> _bottles;
};

}  // namespace Korvashane::Tessaline::Features::Game
