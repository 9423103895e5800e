/*
 * Table and column names for single tournament seasons, with their state and their announce, start
 * and end dates.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsSeasonsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_SEASONS";
    static constexpr const char* Id = "ID";
    // Separate from ID: the index is a season's number, while the ID is what other tables carry as
    // TOURNAMENT_SEASON_ID.
    static constexpr const char* SeasonIndex = "SEASON_INDEX";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentSeasonStateId = "TOURNAMENT_SEASON_STATE_ID";
    static constexpr const char* AnnounceDate = "ANNOUNCE_DATE";
    static constexpr const char* StartDate = "START_DATE";
    static constexpr const char* EndDate = "END_DATE";
    static constexpr const char* GroupTimeOffset = "GROUP_TIME_OFFSET";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
