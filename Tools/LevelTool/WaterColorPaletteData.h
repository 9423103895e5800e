#pragma once
// The water colours of the game. Chosen to be told apart at a glance, also by players with
// colour blindness: the first seven are the Okabe-Ito set, the rest were chosen so that
// every pair stays apart under simulated protanopia, deuteranopia and tritanopia as well.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Korvashane::Tessaline::Tools {

struct PaletteEntry {
    std::int32_t Id;
    const char* Name;
    std::uint32_t Rgb;  // 0xRRGGBB
};

class WaterColorPaletteData {
public:
    static const std::vector<PaletteEntry>& Colors();
    // The palette asset: {"_colors":[{"_id":..,"_color":{"r":..,"g":..,"b":..,"a":1.0}},...]}.
    static nlohmann::ordered_json ToJson();
};

}  // namespace Korvashane::Tessaline::Tools
