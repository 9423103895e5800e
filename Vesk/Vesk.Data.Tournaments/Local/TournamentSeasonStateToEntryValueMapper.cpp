#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateToEntryValueMapper.h"

#include <fmt/format.h>

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsSeasonsStatesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentSeasonState;
using Ids = Core::Database::Scheme::TournamentsSeasonsStatesScheme::Ids;

std::string TournamentSeasonStateToEntryValueMapper::Map(const TournamentSeasonState& input) {
    switch (input) {
        case TournamentSeasonState::None:
            throw Platform::Exception("'none' state is forbidden for saving");
        case TournamentSeasonState::Announced:
            return Ids::AnnouncedId;
        case TournamentSeasonState::Running:
            return Ids::RunningId;
        case TournamentSeasonState::Completed:
            return Ids::CompletedId;
        case TournamentSeasonState::Unknown:
            return Ids::UnknownId;
    }
    throw Platform::Exception(fmt::format("{0} is not supported!", static_cast<std::int32_t>(input)));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
