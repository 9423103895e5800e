/*
 * Converts the text of one level to and from its list of bottles, with BottleDataEntry handling
 * the single bottle. Reading goes from text to JSON to entries, and a failure at any step throws,
 * so no half-read level is returned.
 */
#include "Scripts/Features/Game/Data/LevelDataEntry.h"

#include "Platform/Storage/Json.h"
#include "Scripts/Features/Game/Data/DataJson.h"

namespace Korvashane::Tessaline::Features::Game {

nlohmann::ordered_json LevelDataEntry::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto bottles = nlohmann::ordered_json::array();
    for (const auto& b : _bottles) bottles.push_back(b.ToJson());
    json["_bottles"] = std::move(bottles);
    return json;
}

std::string LevelDataEntry::ToJsonText() const { return Platform::Storage::DumpCompact(ToJson()); }

LevelDataEntry LevelDataEntry::FromJsonText(std::string_view text) {
    constexpr const char* what = "level entry";
    const auto json = DataJson::Parse(text, what);
    DataJson::RequireObject(json, what);
    std::vector<BottleDataEntry> bottles;
    // A missing or null "_bottles" gives a level with no bottles; LevelValidator refuses that
    // later, when GameDataGateway loads the level.
    for (const auto& b : DataJson::ReadArray(json, "_bottles", what)) bottles.push_back(BottleDataEntry::FromJson(b));
    return LevelDataEntry(std::move(bottles));
}

}  // namespace Korvashane::Tessaline::Features::Game
