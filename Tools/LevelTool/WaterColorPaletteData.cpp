/*
 * Holds a fixed table of colours and turns it into a JSON tree, unpacking each packed RGB number
 * into fractions from 0 to 1.
 */
#include "Tools/LevelTool/WaterColorPaletteData.h"

#include <cmath>

namespace Korvashane::Tessaline::Tools {

// The table is built on the first call and kept until the program ends, so callers may hold the
// reference. Ids match list positions, 0 to 15.
const std::vector<PaletteEntry>& WaterColorPaletteData::Colors() {
    static const std::vector<PaletteEntry> colors{
        {0, "Vermillion", 0xD55E00},  {1, "Sky Blue", 0x56B4E9}, {2, "Orange", 0xE69F00},
        {3, "Bluish Green", 0x009E73}, {4, "Yellow", 0xF0E442},  {5, "Blue", 0x0072B2},
        {6, "Reddish Purple", 0xCC79A7}, {7, "Red", 0xC60F12},   {8, "Mint", 0x81D589},
        {9, "Violet", 0x5947E9},      {10, "Plum", 0x8E236B},    {11, "Rose", 0xD8ADA6},
        {12, "Indigo", 0x3C35A4},     {13, "Magenta", 0xCC2EBF}, {14, "Cyan", 0x2DDAE7},
        {15, "Pale Green", 0xDDEFB6},
    };
    return colors;
}

nlohmann::ordered_json WaterColorPaletteData::ToJson() {
    auto channel = [](std::uint32_t rgb, int shift) {
        // For 0xD55E00, shift 16 leaves 0xD5 = 213, and 213 / 255 rounds to 0.8353.
        const double v = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
        return std::round(v * 10000.0) / 10000.0;
    };
    auto list = nlohmann::ordered_json::array();
    for (const auto& c : Colors()) {
        // The ordered type writes keys as inserted, so r, g, b, a keep this order.
        nlohmann::ordered_json color = nlohmann::ordered_json::object();
        color["r"] = channel(c.Rgb, 16);
        color["g"] = channel(c.Rgb, 8);
        color["b"] = channel(c.Rgb, 0);
        color["a"] = 1.0;
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["_id"] = c.Id;
        entry["_color"] = std::move(color);
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json palette = nlohmann::ordered_json::object();
    palette["_colors"] = std::move(list);
    return palette;
}

}  // namespace Korvashane::Tessaline::Tools
