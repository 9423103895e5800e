#pragma once
// The TOURNAMENTS_PLAYERS_GAMES_STATISTICS rows. Reads verify no token. The batch writes run
// in one transaction: a row the database refuses is skipped, an error rolls the whole batch
// back and is raised as an AggregateException holding it.
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItem.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// A statistic a push sent, as read, and as the cloud holds it after the write.
struct SettledStatistic {
    LocalTournamentPlayerGameStatisticsItem Sent;
    LocalTournamentPlayerGameStatisticsItem Settled;
};

class ILocalTournamentsPlayersGamesStatisticsRepository {
public:
    virtual ~ILocalTournamentsPlayersGamesStatisticsRepository() = default;
    // Every statistic of the player in the season, in the database's order.
    virtual std::vector<LocalTournamentPlayerGameStatisticsItem> Get(const std::string& userId,
                                                                     const std::string& tournamentId,
                                                                     const std::string& seasonId) = 0;
    // Inserts each row unless its key is stored.
    virtual void AddOrIgnore(const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) = 0;
    // Inserts each row or replaces its value and dirty flag; the token only when the new one
    // is not empty, so a writer that makes no token keeps the stored one.
    virtual void AddOrUpdate(const std::vector<LocalTournamentPlayerGameStatisticsItem>& items) = 0;
    virtual void SetDirty(const std::string& userId, const std::string& tournamentId,
                          const std::string& seasonId, bool isDirty) = 0;
    // Once the cloud has acknowledged a push, in one transaction: each row that still holds the
    // token it was sent with takes the settled value and token (what the cloud now holds) and is
    // clean. A row written since (a new value) keeps its change and its flag.
    virtual void ClearDirty(const std::vector<SettledStatistic>& settled) = 0;
    // Every clean row of the user, in every season, whose token verifies, in one transaction; a
    // row that fails its check keeps its flag.
    virtual void MarkAllDirty(const std::string& userId,
                              const ILocalTournamentPlayerGameStatisticsItemAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
