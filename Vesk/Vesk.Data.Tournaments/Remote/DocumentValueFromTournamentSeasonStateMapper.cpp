/*
 * Turns a season's state into its stored text, for example Running into "running", and throws for
 * a state that has none.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentSeasonStateMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentSeasonState;

std::string DocumentValueFromTournamentSeasonStateMapper::Map(const TournamentSeasonState& input) {
    switch (input) {
        case TournamentSeasonState::Announced:
            return "announced";
        case TournamentSeasonState::Running:
            return "running";
        case TournamentSeasonState::Completed:
            return "completed";
        default:
            break;
    }
    // The reward type and result state mappers throw other exception types, so a handler that
    // catches by type must match this one.
    throw Platform::NotImplementedException(ToString(input) + " is not supported!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
