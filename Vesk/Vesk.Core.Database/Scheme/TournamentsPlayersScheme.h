/*
 * Table and column names for a user's membership in a tournament season; the time of entry is
 * JOINED_AT, where other tables have CREATED_AT, and there is no token constant.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPlayersScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PLAYERS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentSeasonId = "TOURNAMENT_SEASON_ID";
    static constexpr const char* JoinedAt = "JOINED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
