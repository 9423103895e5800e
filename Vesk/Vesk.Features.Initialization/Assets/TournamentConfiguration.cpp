/*
 * Converts one configured tournament to and from JSON and builds it from its parts. It handles the
 * id, class and family texts itself and hands the details, localizations and leaderboards to the
 * converters of their own types, so a whole tournament tree passes through here in either
 * direction.
 */
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentConfiguration.h"

#include "Vesk/Vesk.Features.Initialization/Assets/AssetJson.h"

namespace Korvashane::Vesk::Features::Initialization {

TournamentConfiguration::TournamentConfiguration(std::string tournamentId, std::string tournamentClass, std::string tournamentFamily, TournamentDetails tournamentDetails, std::vector<TournamentLocalization> tournamentLocalizations, std::vector<TournamentLeaderboard> tournamentLeaderboards)
    : _tournamentId(std::move(tournamentId)), _tournamentClass(std::move(tournamentClass)), _tournamentFamily(std::move(tournamentFamily)), _tournamentDetails(std::move(tournamentDetails)), _tournamentLocalizations(std::move(tournamentLocalizations)), _tournamentLeaderboards(std::move(tournamentLeaderboards)) {}

// Replaces whatever the target held with a fresh object. ordered_json keeps keys in the order they
// are added, so the order of these assignments is the order of the fields in the output.
void to_json(nlohmann::ordered_json& json, const TournamentConfiguration& value) {
    json = nlohmann::ordered_json::object();
    json["_tournamentId"] = value._tournamentId;
    json["_tournamentClass"] = value._tournamentClass;
    json["_tournamentFamily"] = value._tournamentFamily;
    // nlohmann finds the to_json of TournamentDetails by argument lookup and nests its object
    // here.
    json["_tournamentDetails"] = value._tournamentDetails;
    // Each element goes through its own to_json, and an empty list becomes an empty array, so the
    // key is present either way.
    json["_tournamentLocalizations"] = value._tournamentLocalizations;
    json["_tournamentLeaderboards"] = value._tournamentLeaderboards;
}

// Fills the fields one after another, so a read that throws leaves the value partly overwritten.
// The keys must match those in to_json letter for letter.
void from_json(const nlohmann::ordered_json& json, TournamentConfiguration& value) {
    value._tournamentId = AssetJson::ReadText(json, "_tournamentId");
    value._tournamentClass = AssetJson::ReadText(json, "_tournamentClass");
    value._tournamentFamily = AssetJson::ReadText(json, "_tournamentFamily");
    value._tournamentDetails = AssetJson::ReadRecord<TournamentDetails>(json, "_tournamentDetails");
    value._tournamentLocalizations = AssetJson::ReadList<TournamentLocalization>(json, "_tournamentLocalizations");
    value._tournamentLeaderboards = AssetJson::ReadList<TournamentLeaderboard>(json, "_tournamentLeaderboards");
}

}  // namespace Korvashane::Vesk::Features::Initialization
