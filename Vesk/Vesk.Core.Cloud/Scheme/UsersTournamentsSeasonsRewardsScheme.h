/*
 * Names the place, the document ids and the fields of a user's season rewards. For user "u1" the
 * collection path is "vesk_users/u1/tournaments_seasons_rewards".
 */
#pragma once
#include <string>

#include "Vesk/Vesk.Core.Cloud/Scheme/UserCollectionPath.h"

namespace Korvashane::Vesk::Core::Cloud::Scheme {

class UsersTournamentsSeasonsRewardsScheme {
public:
    // Refuses an empty user id or one holding "/" with ArgumentException.
    static std::string GetCollectionPath(const std::string& userId) { return UserCollectionPath::Of(userId, "tournaments_seasons_rewards"); }
    // The ids "s1", "g1" and "wins" give "s1-g1-wins". The same three values lead to the same
    // document, so the order of the parts must not change.
    static std::string GetDocumentId(const std::string& seasonId, const std::string& gameId, const std::string& gamePropertyId) {
        return seasonId + "-" + gameId + "-" + gamePropertyId;
    }

    static inline const std::string OwnerId = "owner_id";
    static inline const std::string TournamentId = "tournament_id";
    static inline const std::string SeasonId = "season_id";
    static inline const std::string GameId = "game_id";
    static inline const std::string GamePropertyId = "game_property_id";
    static inline const std::string Place = "place";
    // The reward maps inside use the field names of RewardsScheme.
    static inline const std::string Rewards = "rewards";
    static inline const std::string ReceivedAt = "received_at";
};

}  // namespace Korvashane::Vesk::Core::Cloud::Scheme
