#pragma once
// Maps a water layer's colour id to its colour. Loaded once from the resources.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Core/Color.h"

namespace Korvashane::Tessaline::Features::Game {

class WaterColorPalette {
public:
    static constexpr const char* DefaultFileName = "Water Color Palette";

    class PaletteColor {
    public:
        PaletteColor(std::int32_t id, Platform::Color color) : _id(id), _color(color) {}
        std::int32_t Id() const { return _id; }
        Platform::Color Color() const { return _color; }

    private:
        std::int32_t _id;
        Platform::Color _color;
    };

    WaterColorPalette() = default;
    explicit WaterColorPalette(std::vector<PaletteColor> colors) : _colors(std::move(colors)) {}

    // The palette of the resources, loaded on first use. A missing or malformed asset is logged
    // and gives an empty palette, so every colour reads as magenta and nothing fails.
    static std::shared_ptr<const WaterColorPalette> GetActiveInstance();
    // Tests: forget the loaded palette (the next call loads again), or put one in its place.
    static void ResetActiveInstance(std::shared_ptr<const WaterColorPalette> palette = nullptr);

    // The colour of the first entry with that id; magenta when there is none.
    Platform::Color GetColor(std::int32_t id) const;

    // Entries that are not objects with an integer "_id" and a "_color" {r, g, b, a} are skipped
    // with a warning.
    static WaterColorPalette FromJson(const nlohmann::ordered_json& json);

    const std::vector<PaletteColor>& Colors() const { return _colors; }

private:
    static std::mutex s_syncRoot;
    static std::shared_ptr<const WaterColorPalette> s_activePalette;

    std::vector<PaletteColor> _colors;
};

}  // namespace Korvashane::Tessaline::Features::Game
