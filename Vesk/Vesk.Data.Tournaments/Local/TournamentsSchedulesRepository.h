/*
 * Declares the database-backed writer of tournament schedules, with the two mappers that turn its
 * enumerations into table ids.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSchedulesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeToEntryValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentScheduleFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeToEntryValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// One schedule per tournament is the rule this class writes by.
class TournamentsSchedulesRepository final : public ITournamentsSchedulesRepository {
public:
    // The schedule mapper is the one mapper passed as a shared_ptr; the others become this
    // repository's own. Throws ArgumentNullException for any null argument.
    TournamentsSchedulesRepository(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<TournamentScheduleFromCursorMapper> scheduleFromCursorMapper,
        std::unique_ptr<TournamentPeriodTypeToEntryValueMapper> periodTypeToEntryValueMapper,
        std::unique_ptr<TournamentSeasonDurationTypeToEntryValueMapper> durationTypeToEntryValueMapper);

    // Inserts or fully replaces, so pass a complete schedule and not just the changed values.
    void AddOrUpdateTournamentSchedule(const Core::Entities::TournamentSchedule& schedule) override;

private:
    // Shared, so it outlives every call made here.
    std::shared_ptr<Core::Database::IDatabase> _database;
    // The module's shared schedule reader; no operation reads schedules back yet.
    std::shared_ptr<TournamentScheduleFromCursorMapper> _scheduleFromCursorMapper;
    // Gives the value stored in TOURNAMENT_PERIOD_ID.
    std::unique_ptr<TournamentPeriodTypeToEntryValueMapper> _periodTypeToEntryValueMapper;
    // Gives the value stored in TOURNAMENT_SEASON_DURATION_TYPE_ID.
    std::unique_ptr<TournamentSeasonDurationTypeToEntryValueMapper> _durationTypeToEntryValueMapper;
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
