/*
 * Builds a tournament from one joined row, where the schedule and the last season are optional and
 * announced by marker columns. The season's state id is translated by a shared mapper that the
 * constructor requires.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentFromCursorMapper.h"

#include <optional>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentFromCursorMapper::TournamentFromCursorMapper(std::shared_ptr<SeasonStateMapper> seasonStateMapper)
    : _seasonStateMapper(std::move(seasonStateMapper)) {
    if (!_seasonStateMapper)
        throw Platform::ArgumentNullException("seasonStateMapper");
}

Core::Entities::Tournament TournamentFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // Kept in a local because both the season and the tournament need it.
    auto tournamentId = cursor.GetString("TOURNAMENT_ID");
    // The marker must stay on the left: with no schedule, && stops there and IS_ACTIVE is never
    // read.
    bool isActive = cursor.GetLong("HAS_SCHEDULE") != -1 && cursor.GetBool("IS_ACTIVE");
    std::optional<Core::Entities::TournamentSeason> lastSeason;
    // With a marker of -1 the optional stays empty, and neither the season columns nor the state
    // mapper are touched.
    if (cursor.GetLong("HAS_SEASON") != -1)
        lastSeason = Core::Entities::TournamentSeason(
            cursor.GetString("SEASON_ID"), cursor.GetInt("SEASON_INDEX"), tournamentId,
            _seasonStateMapper->Map(cursor.GetString("TOURNAMENT_SEASON_STATE_ID")),
            cursor.GetInt("GROUP_TIME_OFFSET"), cursor.GetLong("ANNOUNCE_DATE"), cursor.GetLong("START_DATE"),
            cursor.GetLong("END_DATE"));
    return Core::Entities::Tournament(tournamentId, cursor.GetString("CLASS"), cursor.GetString("FAMILY"),
                                      isActive, std::move(lastSeason));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
