#pragma once
// The statistics select: a TOURNAMENTS_PLAYERS_GAMES_STATISTICS row with its value type id.
#include <string>

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentsPlayersGamesStatisticsQueries {
public:
    static std::string BeginSelectTournamentPlayerGameStatisticsQuery() {
        return "SELECT "
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.USER_ID,TOURNAMENTS_PLAYERS_GAMES_STATISTICS.TOURNAMENT_"
               "ID,"
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.TOURNAMENT_SEASON_ID,TOURNAMENTS_PLAYERS_GAMES_"
               "STATISTICS.GAME_ID,"
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_ID,"
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_VALUE,TOURNAMENTS_PLAYERS_GAMES_"
               "STATISTICS.TOKEN,"
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.IS_DIRTY,GAMES_PROPERTIES.GAME_PROPERTY_TYPE_ID FROM "
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS INNER JOIN GAMES_PROPERTIES   ON GAMES_PROPERTIES.ID = "
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.GAME_PROPERTY_ID ";
    }
    static std::string GetSelectTournamentPlayerGameStatisticsQuery() {
        return BeginSelectTournamentPlayerGameStatisticsQuery() +
               " WHERE TOURNAMENTS_PLAYERS_GAMES_STATISTICS.USER_ID = ? AND "
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.TOURNAMENT_ID = ? AND "
               "TOURNAMENTS_PLAYERS_GAMES_STATISTICS.TOURNAMENT_SEASON_ID = ?;";
    }
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
