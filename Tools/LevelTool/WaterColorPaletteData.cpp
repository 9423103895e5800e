#include "Tools/LevelTool/WaterColorPaletteData.h"

#include <cmath>

namespace Korvashane::Tessaline::Tools {

const std::vector<PaletteEntry>& WaterColorPaletteData::Colors() {
    static const std::vector<PaletteEntry> colors{
        {0, "Vermillion", 0xD55E00}, {1, "Sky Blue", 0x56B4E9},   {2, "Orange", 0xE69F00},
        {3, "Bluish Green", 0x009E73}, {4, "Yellow", 0xF0E442},   {5, "Blue", 0x0072B2},
        {6, "Reddish Purple", 0xCC79A7}, {7, "Red", 0xE6194B},    {8, "Lime", 0xBFEF45},
        {9, "Purple", 0x911EB4},     {10, "Brown", 0x9A6324},     {11, "Grey", 0xA9A9A9},
        {12, "Navy", 0x1F2A6B},      {13, "Pink", 0xFABED4},      {14, "Teal", 0x469990},
        {15, "White", 0xF5F5F5},
    };
    return colors;
}

nlohmann::ordered_json WaterColorPaletteData::ToJson() {
    auto channel = [](std::uint32_t rgb, int shift) {
        const double v = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
        return std::round(v * 10000.0) / 10000.0;
    };
    auto list = nlohmann::ordered_json::array();
    for (const auto& c : Colors()) {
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
