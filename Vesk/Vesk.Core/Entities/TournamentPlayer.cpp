#include "Vesk/Vesk.Core/Entities/TournamentPlayer.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentPlayer::TournamentPlayer(Entities::Player player, std::int64_t joinedAt, std::string tournamentId,
                                   std::string tournamentSeasonId)
    : _player(std::move(player)),
      _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _joinedAt(joinedAt) {}

bool TournamentPlayer::operator==(const TournamentPlayer& other) const {
    return _player.UserId() == other._player.UserId() && _tournamentId == other._tournamentId &&
           _tournamentSeasonId == other._tournamentSeasonId;
}

std::int32_t TournamentPlayer::GetHashCode() const {
    return EntityHash(0xC3E478ABu).Add(_player.UserId()).Add(_tournamentId).Add(_tournamentSeasonId).Value();
}

std::string TournamentPlayer::ToString() const {
    return EntityText::Quoted(_player, _joinedAt, _tournamentId, _tournamentSeasonId);
}

}  // namespace Korvashane::Vesk::Core::Entities
