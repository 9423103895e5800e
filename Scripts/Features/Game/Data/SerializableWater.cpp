/*
 * Writes one water layer of a saved bottle as a flat JSON object of four keys and reads it back by
 * the same keys.
 */
#include "Scripts/Features/Game/Data/SerializableWater.h"

#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json SerializableWater::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_id"] = _id;
    json["_colorId"] = _colorId;
    json["_volume"] = _volume;
    json["_isHidden"] = _isHidden;
    return json;
}

SerializableWater SerializableWater::FromJson(const nlohmann::ordered_json& json) {
    constexpr const char* what = "saved water";
    DataJson::RequireObject(json, what);
    // The first three arguments are 32-bit integers, so their order must follow the constructor: a
    // colour and a volume changed round would still compile.
    return SerializableWater(DataJson::ReadInt32(json, "_id", what), DataJson::ReadInt32(json, "_colorId", what),
                             DataJson::ReadInt32(json, "_volume", what), DataJson::ReadBool(json, "_isHidden", what));
}

}  // namespace Korvashane::Tessaline::Features::Game
