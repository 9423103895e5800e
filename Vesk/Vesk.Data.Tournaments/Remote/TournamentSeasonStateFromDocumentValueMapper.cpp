/*
 * Turns a season's state text into its enum value by exact, case-sensitive comparison. A stored
 * "none" becomes None, a state in its own right, and is kept apart from the Unknown given for
 * unmatched text.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonStateFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentSeasonState;

TournamentSeasonState TournamentSeasonStateFromDocumentValueMapper::Map(const std::string& input) {
    if (input == "none")
        return TournamentSeasonState::None;
    if (input == "announced")
        return TournamentSeasonState::Announced;
    if (input == "running")
        return TournamentSeasonState::Running;
    if (input == "completed")
        return TournamentSeasonState::Completed;
    return TournamentSeasonState::Unknown;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
