/*
 * Builds a tournament's presentation data and converts it to and from a JSON object with three
 * fields.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentDetails.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentDetails::TournamentDetails(std::string cover, std::string icon, std::int32_t priority)
    : _cover(std::move(cover)), _icon(std::move(icon)), _priority(priority) {}

// The priority is written as a JSON number and the other two as strings, the same kinds that
// from_json asks for.
void to_json(nlohmann::ordered_json& json, const TournamentDetails& value) {
    json = nlohmann::ordered_json::object();
    json["_cover"] = value._cover;
    json["_icon"] = value._icon;
    json["_priority"] = value._priority;
}

void from_json(const nlohmann::ordered_json& json, TournamentDetails& value) {
    value._cover = AssetJson::ReadText(json, "_cover");
    value._icon = AssetJson::ReadText(json, "_icon");
    // Read as a 32-bit integer to match the field, unlike the two texts above.
    value._priority = AssetJson::ReadInt32(json, "_priority");
}

}  // namespace Korvashane::Vesk::Features::Initialization
