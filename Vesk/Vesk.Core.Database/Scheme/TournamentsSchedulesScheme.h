/*
 * Table and column names for the schedule of a tournament: its period, start date, season length
 * and active flag.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsSchedulesScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_SCHEDULES";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentPeriodId = "TOURNAMENT_PERIOD_ID";
    static constexpr const char* StartDate = "START_DATE";
    // The duration is split in two: this column names the unit and SEASON_DURATION the number, so
    // neither can be read without the other.
    static constexpr const char* TournamentSeasonDurationTypeId = "TOURNAMENT_SEASON_DURATION_TYPE_ID";
    static constexpr const char* SeasonDuration = "SEASON_DURATION";
    static constexpr const char* SeasonAnnounceTime = "SEASON_ANNOUNCE_TIME";
    static constexpr const char* SeasonGroupTimeOffset = "SEASON_GROUP_TIME_OFFSET";
    static constexpr const char* IsActive = "IS_ACTIVE";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
