#pragma once
// Leaderboard rows: a season's players joined with their user cards and one statistic.
// Rows are ordered by the stored value TEXT (numbers zero-filled to 56 characters), which is
// the numeric order for non-negative numbers only. A negative number is stored as "-" and its
// zero-filled digits, so by text every negative ranks below every non-negative value, and
// among negatives the larger magnitude comes later (ascending: -5, -10, 3). Leaderboard
// properties are expected to hold non-negative values; negative ones keep that text order.
#include <optional>
#include <vector>

#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsResult.h"
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardResultSettings.h"
#include "Vesk/Vesk.Data.Tournaments/TournamentLeaderboardSettings.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentsPlayersGamesStatisticsResultsRepository {
public:
    virtual ~ILocalTournamentsPlayersGamesStatisticsResultsRepository() = default;
    // The row of the settings' own user, whatever the user's join time; none without a
    // statistic for that game and property.
    virtual std::optional<LocalTournamentPlayerGameStatisticsResult>
    GetLocalTournamentPlayerGameStatisticsResult(const TournamentLeaderboardSettings& settings) = 0;
    // The group's rows (players who joined at or after GroupTime) by stored value in the
    // settings' direction (Desc, otherwise ascending), at most Limit rows (a negative Limit:
    // all). Equal values come in no fixed order.
    virtual std::vector<LocalTournamentPlayerGameStatisticsResult>
    GetLocalTournamentPlayersGameStatisticsResults(const TournamentLeaderboardResultSettings& settings) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
