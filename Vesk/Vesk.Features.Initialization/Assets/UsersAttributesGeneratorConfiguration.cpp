/*
 * Builds the three word list paths and converts them to and from JSON. Only the paths pass through
 * here; the lists they point to are not opened.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/UsersAttributesGeneratorConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

// All three parameters are plain strings, so swapped arguments still compile; keep to the order
// names, name prefixes, avatars.
UsersAttributesGeneratorConfiguration::UsersAttributesGeneratorConfiguration(std::string namesTextAssetPath, std::string namesPrefixesTextAssetPath, std::string avatarsTextAssetPath)
    : _namesTextAssetPath(std::move(namesTextAssetPath)), _namesPrefixesTextAssetPath(std::move(namesPrefixesTextAssetPath)), _avatarsTextAssetPath(std::move(avatarsTextAssetPath)) {}

void to_json(nlohmann::ordered_json& json, const UsersAttributesGeneratorConfiguration& value) {
    json = nlohmann::ordered_json::object();
    json["_namesTextAssetPath"] = value._namesTextAssetPath;
    json["_namesPrefixesTextAssetPath"] = value._namesPrefixesTextAssetPath;
    json["_avatarsTextAssetPath"] = value._avatarsTextAssetPath;
}

// Each path is read as text and kept unchanged, so an empty path or one that leads nowhere is not
// noticed at this point.
void from_json(const nlohmann::ordered_json& json, UsersAttributesGeneratorConfiguration& value) {
    value._namesTextAssetPath = AssetJson::ReadText(json, "_namesTextAssetPath");
    value._namesPrefixesTextAssetPath = AssetJson::ReadText(json, "_namesPrefixesTextAssetPath");
    value._avatarsTextAssetPath = AssetJson::ReadText(json, "_avatarsTextAssetPath");
}

}  // namespace Korvashane::Vesk::Features::Initialization
