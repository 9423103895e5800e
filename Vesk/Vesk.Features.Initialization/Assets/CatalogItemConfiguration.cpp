/*
 * Maps a catalog item to a JSON record and back. The nlohmann library finds both functions by
 * argument lookup, so they must stay in the namespace of the class. The nested localizations go
 * through their own pair of functions.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogItemConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

CatalogItemConfiguration::CatalogItemConfiguration(std::string itemId, std::string itemClass, std::string itemFamily, std::string itemPath, std::vector<CatalogItemLocalization> localization)
    : _itemId(std::move(itemId)), _itemClass(std::move(itemClass)), _itemFamily(std::move(itemFamily)), _itemPath(std::move(itemPath)), _localization(std::move(localization)) {}

void to_json(nlohmann::ordered_json& json, const CatalogItemConfiguration& value) {
    // Starts from an empty object; ordered_json then keeps the fields in the order they are
    // assigned below.
    json = nlohmann::ordered_json::object();
    json["_itemId"] = value._itemId;
    json["_itemClass"] = value._itemClass;
    json["_itemFamily"] = value._itemFamily;
    json["_itemPath"] = value._itemPath;
    json["_localization"] = value._localization;
}

// Throws at the first bad field, leaving the earlier ones already assigned. An empty text or an
// empty localization list is accepted.
void from_json(const nlohmann::ordered_json& json, CatalogItemConfiguration& value) {
    value._itemId = AssetJson::ReadText(json, "_itemId");
    value._itemClass = AssetJson::ReadText(json, "_itemClass");
    value._itemFamily = AssetJson::ReadText(json, "_itemFamily");
    value._itemPath = AssetJson::ReadText(json, "_itemPath");
    value._localization = AssetJson::ReadList<CatalogItemLocalization>(json, "_localization");
}

}  // namespace Korvashane::Vesk::Features::Initialization
