#pragma once
// The TOURNAMENTS_PLAYERS rows: who plays in which season. A row whose user, tournament or
// season is not stored is refused by the database and left unwritten.
#include <string>

#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayer.h"
#include "Vesk/Vesk.Data.Tournaments/Local/RawLocalTournamentPlayer.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

class ILocalTournamentsPlayersRepository {
public:
    virtual ~ILocalTournamentsPlayersRepository() = default;
    // Inserts the row unless its key is stored.
    virtual void AddOrIgnoreLocalTournamentPlayer(const RawLocalTournamentPlayer& player) = 0;
    // Inserts the row, or replaces its update time (now), join time and dirty flag. The card's
    // name, avatar and country live in USERS and are not written here.
    virtual void AddOrUpdateLocalTournamentPlayer(const LocalTournamentPlayer& player) = 0;
    virtual bool Contains(const std::string& tournamentId, const std::string& seasonId,
                          const std::string& userId) = 0;
    // Whether the row is stored with changes the cloud does not have yet (false when absent).
    virtual bool IsDirty(const std::string& tournamentId, const std::string& seasonId,
                         const std::string& userId) = 0;
    virtual void SetDirty(const std::string& userId, const std::string& tournamentId,
                          const std::string& seasonId, bool isDirty) = 0;
    // Once the cloud has acknowledged the join: clears the flag when the row still holds the join
    // time it was sent with (the row has no token), so a join written since stays to be sent.
    virtual void ClearDirty(const LocalTournamentPlayer& player) = 0;
    // Every row of the user, in every season (the rows have no token).
    virtual void MarkAllDirty(const std::string& userId) = 0;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
