/*
 * Turns a JSON object into seven lists of typed property assets and flattens those lists into one.
 * FromJson calls ReadKind once per kind, and ReadKind passes an entry's "Value" to that kind's
 * reader, which answers nullopt for a value it cannot use. A rejected entry costs only itself: it
 * is logged and the rest of its list is still read. AllProperties then drops the static types by
 * asking each asset for its EnvironmentProperty.
 */
#include "Engine/Scripts/Environment/Properties/PropertySet.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Storage/Resources.h"

namespace Korvashane::Engine::Environment::Properties {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::int32_t> ReadId(const Json& entry) {
    const auto it = entry.find("PropertyId");
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    // An unsigned number above the signed 64-bit range wraps when read as int64:
    // 18446744073709551615 would come out as -1 and pass the range test below, so the unsigned
    // form is tested first.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<bool> ReadBoolean(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<float> ReadFloat(const Json& value) {
    // Accepts whole numbers too, so 1 reads as 1.0f; the text "1" is refused.
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

std::optional<Platform::Color> ReadColor(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return Platform::Color::FromHex(value.get<std::string>());
}

// A sprite path without a picture behind it is left out like any malformed entry.
std::optional<std::shared_ptr<Platform::UI::Sprite>> ReadSprite(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    auto sprite = Platform::UI::Sprite::Load(value.get<std::string>());
    if (!sprite) return std::nullopt;
    return sprite;
}

// A clip path without a sound file behind it is left out too.
std::optional<AudioClip> ReadAudioClip(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    static constexpr std::string_view extensions[] = {".wav", ".ogg", ".mp3"};
    auto path = value.get<std::string>();
    // The result is only tested for success; the clip is built from path, not from what Resolve
    // found.
    if (!Platform::Storage::Resources::Resolve(path, extensions)) return std::nullopt;
    return AudioClip{std::move(path)};
}

std::optional<float> ReadTime(const Json& key) {
    const auto time = key.find("Time");
    if (time == key.end() || !time->is_number()) return std::nullopt;
    return time->get<float>();
}

// One bad key rejects the whole gradient; dropping it alone would change the blend between its
// neighbours. A missing key list is accepted and leaves ColorGradient's default of white or alpha
// 1.
std::optional<ColorGradient> ReadGradient(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    std::vector<ColorGradient::ColorKey> colorKeys;
    std::vector<ColorGradient::AlphaKey> alphaKeys;
    if (const auto keys = value.find("ColorKeys"); keys != value.end()) {
        if (!keys->is_array()) return std::nullopt;
        for (const auto& key : *keys) {
            const auto time = key.is_object() ? ReadTime(key) : std::nullopt;
            // The contains test must come before key["Color"], as indexing a const JSON object by
            // a missing name is undefined.
            const auto color = time && key.contains("Color") ? ReadColor(key["Color"]) : std::nullopt;
            if (!color) return std::nullopt;
            colorKeys.push_back({*color, *time});
        }
    }
    if (const auto keys = value.find("AlphaKeys"); keys != value.end()) {
        if (!keys->is_array()) return std::nullopt;
        for (const auto& key : *keys) {
            const auto time = key.is_object() ? ReadTime(key) : std::nullopt;
            const auto alpha = key.is_object() ? key.find("Alpha") : key.end();
            if (!time || alpha == key.end() || !alpha->is_number()) return std::nullopt;
            alphaKeys.push_back({alpha->get<float>(), *time});
        }
    }
    return ColorGradient(std::move(colorKeys), std::move(alphaKeys));
}

// An empty array is a valid, empty list. The paths are not looked up, unlike those of sprites and
// sound clips, and one element that is not a string rejects the whole entry.
std::optional<std::vector<std::string>> ReadPaths(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> paths;
    for (const auto& element : value) {
        if (!element.is_string()) return std::nullopt;
        paths.push_back(element.get<std::string>());
    }
    return paths;
}

// Reads one kind's array into `out`; `read` turns an entry's "Value" into the kind's value.
template <typename Asset, typename Read>
void ReadKind(const Json& document, const char* key, const char* valueForm, Read read,
              std::vector<std::shared_ptr<const Asset>>& out, std::string_view what) {
    const auto list = document.find(key);
    // An absent or null list means no properties of this kind and is not an error.
    if (list == document.end() || list->is_null()) return;
    if (!list->is_array()) {
        Logging::KVLog::LogError(fmt::format("{}: \"{}\" is not an array; left out", what, key));
        return;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const Json& entry = (*list)[index];
        const auto id = entry.is_object() ? ReadId(entry) : std::nullopt;
        const auto valueIt = entry.is_object() ? entry.find("Value") : entry.end();
        // The reader runs only once the id is known to be good, so an entry with a bad id loads no
        // sprite and resolves no clip.
        const auto value = id && valueIt != entry.end() ? read(*valueIt) : std::nullopt;
        // The reported index counts from 0 and includes entries left out earlier, so the third
        // entry in the asset is always named as 2.
        if (!value) {
            Logging::KVLog::LogError(fmt::format(
                "{}: {} entry {} needs an integer \"PropertyId\" and a \"Value\" of {}; left out", what, key,
                index, valueForm));
            continue;
        }
        const auto include = entry.find("IncludeInEnvironment");
        // Only an explicit false switches the flag off; a missing value or one of another type,
        // such as 0, counts as true.
        const bool includeInEnvironment = include == entry.end() || !include->is_boolean() || include->get<bool>();
        out.push_back(std::make_shared<const Asset>(static_cast<EnvironmentPropertyId>(*id), std::move(*value),
                                                    includeInEnvironment));
    }
}

template <typename Asset>
void Append(const std::vector<std::shared_ptr<const Asset>>& assets, std::vector<EnvironmentProperty>& out) {
    for (const auto& asset : assets) out.push_back(asset->GetEnvironmentProperty());
}

}  // namespace

// IncludeInEnvironment is not consulted and repeated ids are kept, so the caller has to deal with
// both.
std::vector<EnvironmentProperty> PropertySet::AllProperties() const {
    std::vector<EnvironmentProperty> all;
    Append(colors, all);
    Append(audioClips, all);
    Append(sprites, all);
    Append(booleans, all);
    Append(floats, all);
    Append(gradients, all);
    Append(arrays, all);
    return all;
}

// Names outside the seven lists are ignored, which lets StyleReference::Load pass a target that
// also holds "GroupId" and "IncludeInBuild".
PropertySet PropertySet::FromJson(const nlohmann::ordered_json& document, std::string_view what) {
    PropertySet set;
    if (!document.is_object()) {
        Logging::KVLog::LogError(fmt::format("{}: the properties must be a JSON object", what));
        return set;
    }
    ReadKind(document, "Colors", "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", ReadColor, set.colors, what);
    ReadKind(document, "AudioClips", "the resource path of a sound clip", ReadAudioClip, set.audioClips, what);
    ReadKind(document, "Sprites", "the resource path of a PNG picture", ReadSprite, set.sprites, what);
    ReadKind(document, "Booleans", "true or false", ReadBoolean, set.booleans, what);
    ReadKind(document, "Floats", "a number", ReadFloat, set.floats, what);
    ReadKind(document, "Gradients", "a gradient of colour and alpha keys", ReadGradient, set.gradients, what);
    ReadKind(document, "Arrays", "an array of resource paths", ReadPaths, set.arrays, what);
    return set;
}

}  // namespace Korvashane::Engine::Environment::Properties
