#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPlayerResultStateToEntryValueMapper.h"

#include <fmt/format.h>

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPlayersResultsStatesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentPlayerResultState;
using Ids = Core::Database::Scheme::TournamentsPlayersResultsStatesScheme::Ids;

std::string TournamentPlayerResultStateToEntryValueMapper::Map(
    const Core::Entities::TournamentPlayerResultState& input) {
    switch (input) {
        case TournamentPlayerResultState::Pending:
            return Ids::PendingId;
        case TournamentPlayerResultState::Processed:
            return Ids::ProcessedId;
        case TournamentPlayerResultState::Confirmed:
            return Ids::ConfirmedId;
        case TournamentPlayerResultState::Failed:
            return Ids::FailedId;
        case TournamentPlayerResultState::Unknown:
            return Ids::UnknownId;
    }
    throw Platform::NotImplementedException(
        fmt::format("'{0}' is not supported for mapping!", static_cast<std::int32_t>(input)));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
