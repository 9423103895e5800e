#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateFromEntryValueMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsSeasonsStatesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentSeasonState;
using Ids = Core::Database::Scheme::TournamentsSeasonsStatesScheme::Ids;

Core::Entities::TournamentSeasonState TournamentSeasonStateFromEntryValueMapper::Map(
    const std::string& input) {
    if (input == Ids::AnnouncedId)
        return TournamentSeasonState::Announced;
    if (input == Ids::RunningId)
        return TournamentSeasonState::Running;
    if (input == Ids::CompletedId)
        return TournamentSeasonState::Completed;
    if (input == Ids::UnknownId)
        return TournamentSeasonState::Unknown;
    throw Platform::NotImplementedException(input + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
