/*
 * Stores tournament schedules, one row per tournament. The period type and the duration type are
 * first mapped to the ids used in the table, then a single upsert statement inserts the schedule
 * or overwrites the one already there.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentsSchedulesRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

TournamentsSchedulesRepository::TournamentsSchedulesRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<TournamentScheduleFromCursorMapper> scheduleFromCursorMapper,
    std::unique_ptr<TournamentPeriodTypeToEntryValueMapper> periodTypeToEntryValueMapper,
    std::unique_ptr<TournamentSeasonDurationTypeToEntryValueMapper> durationTypeToEntryValueMapper)
    : _database(std::move(database)),
      _scheduleFromCursorMapper(std::move(scheduleFromCursorMapper)),
      _periodTypeToEntryValueMapper(std::move(periodTypeToEntryValueMapper)),
      _durationTypeToEntryValueMapper(std::move(durationTypeToEntryValueMapper)) {
    // Tests the members, as the moved-from pointers in the parameters are null whatever the caller
    // passed.
    if (!_database)
        throw Platform::ArgumentNullException("database");
    if (!_scheduleFromCursorMapper)
        throw Platform::ArgumentNullException("scheduleFromCursorMapper");
    if (!_periodTypeToEntryValueMapper)
        throw Platform::ArgumentNullException("periodTypeToEntryValueMapper");
    if (!_durationTypeToEntryValueMapper)
        throw Platform::ArgumentNullException("durationTypeToEntryValueMapper");
}

// Calling this again for the same tournament replaces its schedule. Every column but the key is
// overwritten, so nothing of the old row survives.
void TournamentsSchedulesRepository::AddOrUpdateTournamentSchedule(
    const Core::Entities::TournamentSchedule& schedule) {
    // Both ids are mapped before Execute, so a mapper that throws leaves the table as it was.
    auto periodId = _periodTypeToEntryValueMapper->Map(schedule.PeriodType());
    auto durationTypeId = _durationTypeToEntryValueMapper->Map(schedule.SeasonDurationType());
    // ON CONFLICT relies on TOURNAMENT_ID being unique in the table. "excluded" stands for the row
    // that could not be inserted, so its values win. The arguments follow the order of the column
    // list; a new column has to be added to the list, the placeholders, the SET part and the
    // arguments.
    _database->Execute(
        "INSERT INTO TOURNAMENTS_SCHEDULES(TOURNAMENT_ID, TOURNAMENT_PERIOD_ID, START_DATE, "
        "TOURNAMENT_SEASON_DURATION_TYPE_ID, SEASON_DURATION, SEASON_ANNOUNCE_TIME, "
        "SEASON_GROUP_TIME_OFFSET, "
        "IS_ACTIVE) VALUES (?,?,?,?,?,?,?,?) ON CONFLICT (TOURNAMENT_ID) DO UPDATE SET TOURNAMENT_PERIOD_ID "
        "= "
        "excluded.TOURNAMENT_PERIOD_ID,START_DATE = excluded.START_DATE,TOURNAMENT_SEASON_DURATION_TYPE_ID = "
        "excluded.TOURNAMENT_SEASON_DURATION_TYPE_ID,SEASON_DURATION = "
        "excluded.SEASON_DURATION,SEASON_ANNOUNCE_TIME "
        "= excluded.SEASON_ANNOUNCE_TIME,SEASON_GROUP_TIME_OFFSET = "
        "excluded.SEASON_GROUP_TIME_OFFSET,IS_ACTIVE = "
        "excluded.IS_ACTIVE;",
        schedule.TournamentId(), std::move(periodId), schedule.StartDate(), std::move(durationTypeId),
        schedule.SeasonDuration(), schedule.SeasonAnnounceTime(), schedule.SeasonGroupTimeOffset(),
        schedule.IsActive());
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
