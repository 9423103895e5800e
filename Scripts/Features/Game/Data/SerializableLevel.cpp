/*
 * Turns a saved level into JSON and back under the keys _index and _bottles, leaving the form of a
 * bottle to SerializableBottle.
 */
#include "Scripts/Features/Game/Data/SerializableLevel.h"

#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json SerializableLevel::ToJson() const {
    // ordered_json keeps keys in the order they are added, so _index comes before _bottles in the
    // text.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_index"] = _index;
    auto bottles = nlohmann::ordered_json::array();
    for (const auto& b : _bottles) bottles.push_back(b.ToJson());
    json["_bottles"] = std::move(bottles);
    return json;
}

SerializableLevel SerializableLevel::FromJson(const nlohmann::ordered_json& json) {
    constexpr const char* what = "saved level";
    DataJson::RequireObject(json, what);
    // An empty array gives a level with no bottles.
    std::vector<SerializableBottle> bottles;
    for (const auto& b : DataJson::ReadArray(json, "_bottles", what)) bottles.push_back(SerializableBottle::FromJson(b));
    return SerializableLevel(DataJson::ReadInt32(json, "_index", what), std::move(bottles));
}

}  // namespace Korvashane::Tessaline::Features::Game
