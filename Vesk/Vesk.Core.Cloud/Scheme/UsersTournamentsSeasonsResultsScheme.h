/*
 * Names the place and the fields of a user's season results. For user "u1" the collection path is
 * "vesk_users/u1/tournaments_seasons_results".
 */
#pragma once
#include <string>

#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UsersTournamentsSeasonsResultsScheme {
public:
    // Refuses an empty user id or one holding "/" with ArgumentException.
    static std::string GetCollectionPath(const std::string& userId) { return UserCollectionPath::Of(userId, "tournaments_seasons_results"); }

    // These strings are the keys in stored documents: after a change here, documents already
    // written still hold the old key.
    static inline const std::string OwnerId = "owner_id";
    static inline const std::string SeasonId = "season_id";
    static inline const std::string TournamentId = "tournament_id";
    static inline const std::string State = "state";
    static inline const std::string CreatedAt = "created_at";
    static inline const std::string UpdatedAt = "updated_at";
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
