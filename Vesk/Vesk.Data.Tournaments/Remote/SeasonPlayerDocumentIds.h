#pragma once
// Season player documents are named season id + "-" + user id. Each part is checked on its
// own: an empty season would still give a non-empty name, and one holding "/" another path.
#include <string>

#include "Vesk/Vesk.Core.Cloud/Scheme/TournamentsSeasonsPlayersScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/DocumentIds.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonPlayerDocumentIds {

inline constexpr const char* Collection = "vesk_tournaments_seasons_players";

// Raises ArgumentException for an empty id or one holding "/".
inline std::string Of(const std::string& userId, const std::string& seasonId) {
    Core::Cloud::DocumentIds::Require(seasonId, "Season id");
    Core::Cloud::DocumentIds::Require(userId, "User id");
    return Core::Cloud::Scheme::TournamentsSeasonsPlayersScheme::GetDocumentId(userId, seasonId);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote::SeasonPlayerDocumentIds
