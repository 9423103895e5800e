/*
 * Turns the catalog into JSON and back, and hashes its items. FromJson reads the item list and the
 * stored hash into a new asset, and ToJson writes the items after the header made by the base
 * class.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogConfigurationAsset.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/AssetHashBuilder.h"

namespace Korvashane::Vesk::Features::Initialization {

CatalogConfigurationAsset::CatalogConfigurationAsset(std::vector<CatalogItemConfiguration> items, std::string assetHash)
    : ConfigurationAsset(std::move(assetHash)), _items(std::move(items)) {}

// Hashes the items without the stored hash, so _assetHash does not influence its own value.
std::string CatalogConfigurationAsset::ComputeAssetHash() const { return AssetHashBuilder::ComputeHash(_items); }

nlohmann::ordered_json CatalogConfigurationAsset::ToJson() const {
    auto json = JsonHeader(TypeName);
    json["_items"] = _items;
    return json;
}

CatalogConfigurationAsset CatalogConfigurationAsset::FromJson(const nlohmann::ordered_json& json) {
    return CatalogConfigurationAsset(AssetJson::ReadList<CatalogItemConfiguration>(json, "_items"), AssetJson::ReadText(json, "_assetHash"));
}

}  // namespace Korvashane::Vesk::Features::Initialization
