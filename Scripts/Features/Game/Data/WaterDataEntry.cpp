/*
 * Turns one water entry of the level data into JSON and back; the keys are those of
 * SerializableWater, though the two types stay separate.
 */
#include "Scripts/Features/Game/Data/WaterDataEntry.h"

#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json WaterDataEntry::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_id"] = _id;
    json["_colorId"] = _colorId;
    json["_volume"] = _volume;
    json["_isHidden"] = _isHidden;
    return json;
}

WaterDataEntry WaterDataEntry::FromJson(const nlohmann::ordered_json& json) {
    // Passed to the readers to tell this data from the "saved water" of a game state.
    constexpr const char* what = "level water entry";
    DataJson::RequireObject(json, what);
    return WaterDataEntry(DataJson::ReadInt32(json, "_id", what), DataJson::ReadInt32(json, "_colorId", what),
                          DataJson::ReadInt32(json, "_volume", what), DataJson::ReadBool(json, "_isHidden", what));
}

}  // namespace Korvashane::Tessaline::Features::Game
