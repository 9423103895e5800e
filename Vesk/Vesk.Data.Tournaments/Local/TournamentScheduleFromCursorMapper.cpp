#include "Vesk/Vesk.Data.Tournaments/Local/TournamentScheduleFromCursorMapper.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentScheduleFromCursorMapper::TournamentScheduleFromCursorMapper(
    std::shared_ptr<PeriodMapper> periodMapper, std::shared_ptr<DurationTypeMapper> durationTypeMapper)
    : _periodMapper(std::move(periodMapper)), _durationTypeMapper(std::move(durationTypeMapper)) {
    if (!_periodMapper)
        throw Platform::ArgumentNullException("periodMapper");
    if (!_durationTypeMapper)
        throw Platform::ArgumentNullException("durationTypeMapper");
}

Core::Entities::TournamentSchedule TournamentScheduleFromCursorMapper::Map(
    const Core::Database::ICursor& cursor) {
    return Core::Entities::TournamentSchedule(
        cursor.GetString("TOURNAMENT_ID"), cursor.GetBool("IS_ACTIVE"), cursor.GetLong("START_DATE"),
        _periodMapper->Map(cursor.GetString("TOURNAMENT_PERIOD_ID")),
        _durationTypeMapper->Map(cursor.GetString("TOURNAMENT_SEASON_DURATION_TYPE_ID")),
        cursor.GetInt("SEASON_ANNOUNCE_TIME"), cursor.GetInt("SEASON_DURATION"),
        cursor.GetInt("SEASON_GROUP_TIME_OFFSET"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
