/*
 * Converts one bottle of a saved game to and from JSON, leaving the layers to SerializableWater.
 * Only types and the 32-bit range are checked here; GameStateMapper has the values validated when
 * it rebuilds the game.
 */
#include "Scripts/Features/Game/Data/SerializableBottle.h"

#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json SerializableBottle::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_id"] = _id;
    json["_volume"] = _volume;
    // Written as stored, so a 0 from an older save is kept through a read and a write.
    json["_maxVolume"] = _maxVolume;
    auto content = nlohmann::ordered_json::array();
    for (const auto& w : _content) content.push_back(w.ToJson());
    json["_content"] = std::move(content);
    return json;
}

// Missing numbers read as 0 and missing layers as none, so {} gives a bottle that passes here but
// whose capacity of 0 LevelValidator refuses.
SerializableBottle SerializableBottle::FromJson(const nlohmann::ordered_json& json) {
    constexpr const char* what = "saved bottle";
    DataJson::RequireObject(json, what);
    std::vector<SerializableWater> content;
    for (const auto& w : DataJson::ReadArray(json, "_content", what)) content.push_back(SerializableWater::FromJson(w));
    return SerializableBottle(DataJson::ReadInt32(json, "_id", what), DataJson::ReadInt32(json, "_volume", what),
                              DataJson::ReadInt32(json, "_maxVolume", what), std::move(content));
}

}  // namespace Korvashane::Tessaline::Features::Game
