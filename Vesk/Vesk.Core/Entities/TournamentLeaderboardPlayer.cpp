#include "Vesk/Vesk.Core/Entities/TournamentLeaderboardPlayer.h"

#include <utility>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Core::Entities {

TournamentLeaderboardPlayer::TournamentLeaderboardPlayer(Entities::TournamentPlayer tournamentPlayer,
                                                         Properties::GamePropertyValue score,
                                                         std::int32_t position)
    : _tournamentPlayer(std::move(tournamentPlayer)), _score(std::move(score)), _position(position) {}

bool TournamentLeaderboardPlayer::operator==(const TournamentLeaderboardPlayer& other) const {
    return _tournamentPlayer == other._tournamentPlayer;
}

std::int32_t TournamentLeaderboardPlayer::GetHashCode() const {
    return EntityHash(0x9D7BAF72u).Add(_tournamentPlayer).Value();
}

std::string TournamentLeaderboardPlayer::ToString() const {
    return EntityText::Quoted(_tournamentPlayer, _score, _position);
}

}  // namespace Korvashane::Vesk::Core::Entities
