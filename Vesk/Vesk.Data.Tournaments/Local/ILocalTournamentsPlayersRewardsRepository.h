#pragma once
// The TOURNAMENTS_PLAYERS_REWARDS rows. A reward group is every row of one user, season, game,
// game property and place, as the cloud keeps one document per group. Reads verify no token.
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalPlainTournamentPlayerReward.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerReward.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentsPlayersRewardsRepository {
public:
    virtual ~ILocalTournamentsPlayersRewardsRepository() = default;
    // Every reward row of the user in the seasons where the user has a row with that dirty
    // flag; the rows of those seasons are answered whatever their own flag, so a season with
    // one dirty group sends all of its groups again (each replaces its whole cloud document).
    virtual std::vector<LocalTournamentPlayerReward> GetAllSeasonsLocalTournamentPlayerRewards(
        const std::string& userId, bool isDirty) = 0;
    // Replaces every group the input names with exactly the input's rows of that group, in one
    // transaction. Nothing is replaced unless everything is: a row the database refuses, or an
    // error, rolls the whole transaction back (the old rows survive) and raises an
    // AggregateException holding the failure (RewardGroupRefusedException for a refused row).
    virtual void AddOrReplace(const std::vector<LocalPlainTournamentPlayerReward>& rewards) = 0;
    // All of the user's reward rows.
    virtual void SetDirty(const std::string& userId, bool isDirty) = 0;
    // Once the cloud has acknowledged a push: clears, in one transaction, the flag of each given
    // row that still holds the token it was read with, in its group; a row written since (a new
    // reward) keeps its flag and goes with the next push.
    virtual void ClearDirty(const std::vector<LocalTournamentPlayerReward>& rewards) = 0;
    // Every clean row of the user, in every season, whose token verifies, in one transaction; a
    // row that fails its check keeps its flag.
    virtual void MarkAllDirty(const std::string& userId, const ILocalTournamentPlayerRewardAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
