#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemTokenSource.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Core/Entities/EntityHash.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

LocalTournamentPlayerGameStatisticsItemTokenSource::LocalTournamentPlayerGameStatisticsItemTokenSource(
    std::string tournamentId, std::string tournamentSeasonId, std::string gameId, std::string gamePropertyId,
    Core::Properties::PropertyValue propertyValue)
    : _tournamentId(std::move(tournamentId)),
      _tournamentSeasonId(std::move(tournamentSeasonId)),
      _gameId(std::move(gameId)),
      _gamePropertyId(std::move(gamePropertyId)),
      _propertyValue(std::move(propertyValue)) {}

std::int32_t LocalTournamentPlayerGameStatisticsItemTokenSource::GetHashCode() const {
    return Core::Entities::EntityHash(0x510E527Fu)
        .Add(_tournamentId)
        .Add(_tournamentSeasonId)
        .Add(_gameId)
        .Add(_gamePropertyId)
        .Add(_propertyValue)
        .Value();
}

std::string LocalTournamentPlayerGameStatisticsItemTokenSource::ToString() const {
    return fmt::format("{0}-{1}-{2}-{3}-{4}", _tournamentId, _tournamentSeasonId, _gameId, _gamePropertyId,
                       _propertyValue.ValueText());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
