/*
 * Turns a result's state text into its enum value by exact, case-sensitive comparison, so
 * "confirmed" gives Confirmed but "Confirmed" gives Unknown. Unmatched text raises nothing, which
 * leaves handling of Unknown to the caller.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPlayerResultStateFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentPlayerResultState;

TournamentPlayerResultState TournamentPlayerResultStateFromDocumentValueMapper::Map(
    const std::string& input) {
    if (input == "pending")
        return TournamentPlayerResultState::Pending;
    if (input == "processed")
        return TournamentPlayerResultState::Processed;
    if (input == "confirmed")
        return TournamentPlayerResultState::Confirmed;
    return TournamentPlayerResultState::Unknown;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
