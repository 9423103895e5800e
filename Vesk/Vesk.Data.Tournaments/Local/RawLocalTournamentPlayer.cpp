/*
 * Implements a player's entry in a tournament season as a value identified by user, tournament and
 * season. Equality and hash use those three ids, while the text form also shows the join time and
 * dirty flag.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/RawLocalTournamentPlayer.h"

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

RawLocalTournamentPlayer::RawLocalTournamentPlayer(std::string userId, std::string tournamentId,
                                                   std::string tournamentSeasonId, std::int64_t joinedAt,
                                                   bool isDirty)
    : _userId(std::move(userId)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _joinedAt(joinedAt),
      _isDirty(isDirty) {}

// Two entries that differ only in join time or dirty flag are equal, so a hash set keeps just one
// of them.
bool RawLocalTournamentPlayer::operator==(const RawLocalTournamentPlayer& other) const {
    return _userId == other._userId && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId;
}

// Must add the same fields as operator==; adding _joinedAt, for example, could give equal entries
// different hashes and break hash lookups.
std::int32_t RawLocalTournamentPlayer::GetHashCode() const {
    return Core::Entities::EntityHash(0x3C6EF372u)
        .Add(_userId)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Value();
}

std::string RawLocalTournamentPlayer::ToString() const {
    return Core::Entities::EntityText::Quoted(_userId, _tournamentId, _tournamentSeasonId, _joinedAt,
                                              _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
