#pragma once
// The TOURNAMENTS_PLAYERS_RESULTS rows. Reads verify no token. The batch writes run in one
// transaction: a row the database refuses is skipped, an error (a state without an entry id)
// rolls the whole batch back and is raised as an AggregateException holding it.
#include <optional>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResult.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentsPlayersResultsRepository {
public:
    virtual ~ILocalTournamentsPlayersResultsRepository() = default;
    virtual std::optional<LocalTournamentPlayerResult> GetLocalTournamentPlayerResult(
        const std::string& userId, const std::string& tournamentId, const std::string& seasonId) = 0;
    // The user's results whose dirty flag equals isDirty.
    virtual std::vector<LocalTournamentPlayerResult> GetLocalTournamentPlayerResults(
        const std::string& userId, bool isDirty) = 0;
    // Inserts each row unless its key is stored.
    virtual void AddOrIgnore(const std::vector<LocalTournamentPlayerResult>& results) = 0;
    // Inserts each row, or replaces its state, update time and dirty flag; keeps the creation
    // time, and the token unless the new one is not empty.
    virtual void AddOrUpdate(const std::vector<LocalTournamentPlayerResult>& results) = 0;
    virtual bool Contains(const std::string& userId, const std::string& tournamentId,
                          const std::string& seasonId) = 0;
    // All of the user's results.
    virtual void SetDirty(const std::string& userId, bool isDirty) = 0;
    virtual void SetDirty(const std::string& userId, const std::string& tournamentId,
                          const std::string& seasonId, bool isDirty) = 0;
    // Once the cloud has acknowledged a push: clears, in one transaction, the flag of each given
    // row that still holds the token it was read with; a row written since (a new save) keeps
    // its flag and goes with the next push.
    virtual void ClearDirty(const std::vector<LocalTournamentPlayerResult>& results) = 0;
    // Every clean row of the user, in every season, whose token verifies, in one transaction; a
    // row that fails its check keeps its flag.
    virtual void MarkAllDirty(const std::string& userId, const ILocalTournamentPlayerResultAuthenticator& authenticator) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
