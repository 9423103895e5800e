/*
 * Turns a JSON list of ids and colours into a palette and keeps one shared copy of it. The shared
 * pointer is read and replaced under one mutex, and the first caller loads while holding it, so
 * others wait instead of loading a second time. Callers receive a shared pointer to a const
 * palette, so the one they hold stays valid after a reset.
 */
#include "Scripts/Features/Game/Views/WaterColorPalette.h"

#include <nlohmann/json.hpp>

#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Tessaline::Features::Game {

std::mutex WaterColorPalette::s_syncRoot;
std::shared_ptr<const WaterColorPalette> WaterColorPalette::s_activePalette;

namespace {

// An absent channel takes the fallback, while one that is present but not a number gives no value,
// which makes FromJson drop the whole entry. A colour of {"r": 1} reads as opaque red, (1, 0, 0,
// 1).
std::optional<float> Channel(const nlohmann::ordered_json& color, const char* name, float fallback) {
    auto it = color.find(name);
    if (it == color.end())
        return fallback;
    if (!it->is_number())
        return std::nullopt;
    return it->get<float>();
}

}  // namespace

std::shared_ptr<const WaterColorPalette> WaterColorPalette::GetActiveInstance() {
    std::lock_guard lock(s_syncRoot);
    if (!s_activePalette) {
        auto json = Platform::Storage::Resources::LoadJson(DefaultFileName);
        if (!json) {
            Platform::Log::Error(std::string("Water colour palette \"") + DefaultFileName +
                                 "\" is missing or unreadable");
            // The empty palette is stored as well, so a failed load is not tried again until a
            // reset clears the pointer.
            s_activePalette = std::make_shared<WaterColorPalette>();
        } else {
            s_activePalette = std::make_shared<WaterColorPalette>(FromJson(*json));
        }
    }
    return s_activePalette;
}

void WaterColorPalette::ResetActiveInstance(std::shared_ptr<const WaterColorPalette> palette) {
    std::lock_guard lock(s_syncRoot);
    s_activePalette = std::move(palette);
}

Platform::Color WaterColorPalette::GetColor(std::int32_t id) const {
    for (const auto& entry : _colors)
        if (entry.Id() == id)
            return entry.Color();
    return {1, 0, 1, 1};
}

WaterColorPalette WaterColorPalette::FromJson(const nlohmann::ordered_json& json) {
    std::vector<PaletteColor> colors;
    auto list = json.is_object() ? json.find("_colors") : json.end();
    // The object test comes first, so list is compared and dereferenced only when it came from a
    // find on an object.
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Platform::Log::Error("Water colour palette has no \"_colors\" list");
        return WaterColorPalette();
    }
    for (const auto& entry : *list) {
        auto id = entry.is_object() ? entry.find("_id") : entry.end();
        auto color = entry.is_object() ? entry.find("_color") : entry.end();
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer() || color == entry.end() ||
            !color->is_object()) {
            Platform::Log::Warning("Water colour palette entry skipped: " + entry.dump());
            continue;
        }
        auto r = Channel(*color, "r", 0), g = Channel(*color, "g", 0), b = Channel(*color, "b", 0),
             a = Channel(*color, "a", 1);
        // Read as 64 bits so that an id such as 4294967297 fails the range check below; narrowed
        // straight to 32 bits it would turn into 1.
        auto idValue = id->get<std::int64_t>();
        if (!r || !g || !b || !a || idValue < INT32_MIN || idValue > INT32_MAX) {
            Platform::Log::Warning("Water colour palette entry skipped: " + entry.dump());
            continue;
        }
        colors.emplace_back(static_cast<std::int32_t>(idValue), Platform::Color{*r, *g, *b, *a});
    }
    return WaterColorPalette(std::move(colors));
}

}  // namespace Korvashane::Tessaline::Features::Game
