/*
 * Builds a tournament's texts for one language and converts them to and from a JSON object of four
 * strings.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentLocalization.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentLocalization::TournamentLocalization(std::string language, std::string name, std::string description, std::string announce)
    : _language(std::move(language)), _name(std::move(name)), _description(std::move(description)), _announce(std::move(announce)) {}

// Resets the target to an object first, so keys left from an earlier use do not survive.
void to_json(nlohmann::ordered_json& json, const TournamentLocalization& value) {
    json = nlohmann::ordered_json::object();
    json["_language"] = value._language;
    json["_name"] = value._name;
    json["_description"] = value._description;
    json["_announce"] = value._announce;
}

// Passes the four texts on as read, with no fallback here from one to another, such as a missing
// announcement taking the description.
void from_json(const nlohmann::ordered_json& json, TournamentLocalization& value) {
    value._language = AssetJson::ReadText(json, "_language");
    value._name = AssetJson::ReadText(json, "_name");
    value._description = AssetJson::ReadText(json, "_description");
    value._announce = AssetJson::ReadText(json, "_announce");
}

}  // namespace Korvashane::Vesk::Features::Initialization
