/*
 * Loads and saves the list of game properties and hashes it. The rows pass through the conversions
 * of GamePropertyConfiguration, which write the two enums as numbers.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertiesConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

GamePropertiesConfigurationAsset::GamePropertiesConfigurationAsset(std::vector<GamePropertyConfiguration> gameProperties, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _gameProperties(std::move(gameProperties)) {}

// Depends on the rows and not on the stored _assetHash, so loading an asset with an outdated hash
// text does not alter the result.
std::string GamePropertiesConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_gameProperties); }

nlohmann::ordered_json GamePropertiesConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    json["_gameProperties"] = _gameProperties;
    return json;
}

// An empty list is valid, but both keys must be present, or the read throws.
GamePropertiesConfigurationAsset GamePropertiesConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return GamePropertiesConfigurationAsset(AssetJson::ReadList<GamePropertyConfiguration>(json, "_gameProperties"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
