/*
 * Converts one bottle of the level data to and from a JSON object, leaving its layers to
 * WaterDataEntry. Reading checks only JSON types and the 32-bit range; whether the numbers make a
 * playable bottle is decided later by LevelValidator.
 */
#include "Scripts/Features/Game/Data/BottleDataEntry.h"

#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json BottleDataEntry::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_id"] = _id;
    // The raw field is written, not MaxVolume(), so a stored 0 stays 0 after a read and a write.
    json["_volume"] = _volume;
    json["_maxVolume"] = _maxVolume;
    auto content = nlohmann::ordered_json::array();
    for (const auto& w : _content) content.push_back(w.ToJson());
    json["_content"] = std::move(content);
    return json;
}

BottleDataEntry BottleDataEntry::FromJson(const nlohmann::ordered_json& json) {
    constexpr const char* what = "level bottle entry";
    DataJson::RequireObject(json, what);
    std::vector<WaterDataEntry> content;
    // A missing or null "_content" gives a bottle with no layers, not an error.
    for (const auto& w : DataJson::ReadArray(json, "_content", what)) content.push_back(WaterDataEntry::FromJson(w));
    return BottleDataEntry(DataJson::ReadInt32(json, "_id", what), DataJson::ReadInt32(json, "_volume", what),
                           DataJson::ReadInt32(json, "_maxVolume", what), std::move(content));
}

}  // namespace Korvashane::Tessaline::Features::Game
