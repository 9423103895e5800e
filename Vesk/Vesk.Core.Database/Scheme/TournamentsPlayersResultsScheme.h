/*
 * Table and column names for players' tournament results, with a state id, time columns, a token
 * and a dirty flag.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPlayersResultsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PLAYERS_RESULTS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentSeasonId = "TOURNAMENT_SEASON_ID";
    // Holds an id and not a description; the matching text ids are those in
    // TournamentsPlayersResultsStatesScheme.
    static constexpr const char* TournamentPlayerResultStateId = "TOURNAMENT_PLAYER_RESULT_STATE_ID";
    static constexpr const char* CreatedAt = "CREATED_AT";
    static constexpr const char* UpdatedAt = "UPDATED_AT";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
