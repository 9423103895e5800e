/*
 * Converts a property row to a JSON record and back. The enums travel as their underlying numbers,
 * so the stored form depends on the enumerator values and not on their names.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertyConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

GamePropertyConfiguration::GamePropertyConfiguration(std::string propertyId, GamePropertyTypeId propertyType, GamePropertyUpdateMethodId updateMethod)
    : _propertyId(std::move(propertyId)), _propertyType(propertyType), _updateMethod(updateMethod) {}

void to_json(nlohmann::ordered_json& json, const GamePropertyConfiguration& value) {
    json = nlohmann::ordered_json::object();
    json["_propertyId"] = value._propertyId;
    json["_propertyType"] = value._propertyType;
    json["_updateMethod"] = value._updateMethod;
}

void from_json(const nlohmann::ordered_json& json, GamePropertyConfiguration& value) {
    value._propertyId = AssetJson::ReadText(json, "_propertyId");
    // Expects a number from 0 to 255 and casts it: 2 becomes Double, while the text "Double"
    // throws.
    value._propertyType = AssetJson::ReadEnum<GamePropertyTypeId>(json, "_propertyType");
    value._updateMethod = AssetJson::ReadEnum<GamePropertyUpdateMethodId>(json, "_updateMethod");
}

}  // namespace Korvashane::Vesk::Features::Initialization
