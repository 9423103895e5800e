#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentSeasonFromCursorMapper::TournamentSeasonFromCursorMapper(
    std::shared_ptr<SeasonStateMapper> seasonStateMapper)
    : _seasonStateMapper(std::move(seasonStateMapper)) {
    if (!_seasonStateMapper)
        throw Platform::ArgumentNullException("seasonStateMapper");
}

Core::Entities::TournamentSeason TournamentSeasonFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return Core::Entities::TournamentSeason(
        cursor.GetString("ID"), cursor.GetInt("SEASON_INDEX"), cursor.GetString("TOURNAMENT_ID"),
        _seasonStateMapper->Map(cursor.GetString("TOURNAMENT_SEASON_STATE_ID")),
        cursor.GetInt("GROUP_TIME_OFFSET"), cursor.GetLong("ANNOUNCE_DATE"), cursor.GetLong("START_DATE"),
        cursor.GetLong("END_DATE"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
