/*
 * Pairs a season player with its dirty flag and prints both.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayer.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayer::LocalTournamentPlayer(Core::Entities::TournamentPlayer tournamentPlayer, bool isDirty)
    : _tournamentPlayer(std::move(tournamentPlayer)), _isDirty(isDirty) {}

// Includes the flag that equality ignores, so two equal rows can print differently.
std::string LocalTournamentPlayer::ToString() const {
    return Core::Entities::EntityText::Quoted(_tournamentPlayer, _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
