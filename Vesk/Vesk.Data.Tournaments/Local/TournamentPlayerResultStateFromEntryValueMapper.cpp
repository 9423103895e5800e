#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateFromEntryValueMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPlayersResultsStatesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentPlayerResultState;
using Ids = Core::Database::Scheme::TournamentsPlayersResultsStatesScheme::Ids;

Core::Entities::TournamentPlayerResultState TournamentPlayerResultStateFromEntryValueMapper::Map(
    const std::string& input) {
    if (input == Ids::PendingId)
        return TournamentPlayerResultState::Pending;
    if (input == Ids::ProcessedId)
        return TournamentPlayerResultState::Processed;
    if (input == Ids::ConfirmedId)
        return TournamentPlayerResultState::Confirmed;
    if (input == Ids::FailedId)
        return TournamentPlayerResultState::Failed;
    if (input == Ids::UnknownId)
        return TournamentPlayerResultState::Unknown;
    throw Platform::NotImplementedException("'" + input + "' is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
