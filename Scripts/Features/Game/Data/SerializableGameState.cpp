/*
 * Converts a whole saved game to and from JSON: the level, the current bottles, the hint count and
 * the completed flag. The level and the bottles convert themselves, and the text forms are thin
 * wrappers over the JSON ones.
 */
#include "Scripts/Features/Game/Data/SerializableGameState.h"

#include "Platform/Storage/Json.h"
#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json SerializableGameState::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_level"] = _level.ToJson();
    auto bottles = nlohmann::ordered_json::array();
    for (const auto& b : _bottles) bottles.push_back(b.ToJson());
    json["_bottles"] = std::move(bottles);
    json["_addBottleHintsCount"] = _addBottleHintsCount;
    json["_isLevelCompleted"] = _isLevelCompleted;
    return json;
}

std::string SerializableGameState::ToJsonText() const { return Platform::Storage::DumpCompact(ToJson()); }

SerializableGameState SerializableGameState::FromJsonText(std::string_view text) {
    // The object check is left to FromJson, so text and already parsed JSON pass through the same
    // checks.
    return FromJson(DataJson::Parse(text, "saved game state"));
}

SerializableGameState SerializableGameState::FromJson(const nlohmann::ordered_json& json) {
    constexpr const char* what = "saved game state";
    DataJson::RequireObject(json, what);
    SerializableLevel level;
    // A missing or null level keeps the default-constructed one and raises no error here;
    // GameStateMapper validates its layout later.
    if (auto it = json.find("_level"); it != json.end() && !it->is_null()) level = SerializableLevel::FromJson(*it);
    std::vector<SerializableBottle> bottles;
    // A save without current bottles reads as an empty list, which GameStateMapper allows.
    for (const auto& b : DataJson::ReadArray(json, "_bottles", what)) bottles.push_back(SerializableBottle::FromJson(b));
    return SerializableGameState(std::move(level), std::move(bottles),
                                 DataJson::ReadInt32(json, "_addBottleHintsCount", what),
                                 DataJson::ReadBool(json, "_isLevelCompleted", what));
}

}  // namespace Korvashane::Tessaline::Features::Game
