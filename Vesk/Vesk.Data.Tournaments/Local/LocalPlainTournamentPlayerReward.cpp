/*
 * Builds a reward row ready for writing and renders it as text, with the token passed through a
 * mask first.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalPlainTournamentPlayerReward.h"

#include "Vesk/Vesk.Core/Entities/EntityText.h"
#include "Vesk/Vesk.Core/Identifiers/MaskedToken.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// Takes its arguments by value and moves them in, so a caller's named objects stay intact unless
// moved.
LocalPlainTournamentPlayerReward::LocalPlainTournamentPlayerReward(
    Core::Entities::PlainTournamentPlayerReward plainTournamentPlayerReward, std::string token, bool isDirty)
    : _plainTournamentPlayerReward(std::move(plainTournamentPlayerReward)),
      _token(std::move(token)),
      _isDirty(isDirty) {}

// Equality compares the full token, but this text shows the masked one.
std::string LocalPlainTournamentPlayerReward::ToString() const {
    return Core::Entities::EntityText::Quoted(_plainTournamentPlayerReward, Core::MaskedToken(_token),
                                              _isDirty);
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
