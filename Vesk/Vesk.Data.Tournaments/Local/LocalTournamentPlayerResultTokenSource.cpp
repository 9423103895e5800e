#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultTokenSource.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentPlayerResultState;

LocalTournamentPlayerResultTokenSource::LocalTournamentPlayerResultTokenSource(
    std::string tournamentId, std::string tournamentSeasonId,
    TournamentPlayerResultState tournamentPlayerResultState)
    : _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _tournamentPlayerResultState(tournamentPlayerResultState) {}

std::int32_t LocalTournamentPlayerResultTokenSource::ConvertResultStateToInt(
    TournamentPlayerResultState state) {
    switch (state) {
        case TournamentPlayerResultState::Pending:
            return 1;
        case TournamentPlayerResultState::Processed:
            return 2;
        case TournamentPlayerResultState::Confirmed:
            return 3;
        case TournamentPlayerResultState::Failed:
            return 4;
        case TournamentPlayerResultState::Unknown:
            return 5;
    }
    throw Platform::NotImplementedException(
        fmt::format("{0} is not supported!", Core::Entities::ToString(state)));
}

std::int32_t LocalTournamentPlayerResultTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x9B05688Cu)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_tournamentPlayerResultState)
        .Value();
}

std::string LocalTournamentPlayerResultTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}", _tournamentId, _tournamentSeasonId,
                       ConvertResultStateToInt(_tournamentPlayerResultState));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
