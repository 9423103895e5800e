/*
 * Turns a player result's state into its stored text, for example Processed into "processed", and
 * throws for a state that has none.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentPlayerResultStateMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentPlayerResultState;

std::string DocumentValueFromTournamentPlayerResultStateMapper::Map(
    const TournamentPlayerResultState& input) {
    switch (input) {
        case TournamentPlayerResultState::Pending:
            return "pending";
        case TournamentPlayerResultState::Processed:
            return "processed";
        case TournamentPlayerResultState::Confirmed:
            return "confirmed";
        // Failed and Unknown leave the switch here and reach the throw, so no placeholder text can
        // get into a document.
        default:
            break;
    }
    throw Platform::Exception(ToString(input) + " is not supported!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
