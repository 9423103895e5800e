#pragma once
// The player select: a TOURNAMENTS_PLAYERS row with its user's card.
#include <string>

namespace Korvashane::Vesk::Data::Tournaments::Local {

class TournamentsPlayersQueries {
public:
    static std::string BeginSelectTournamentPlayerQuery() {
        return "SELECT TOURNAMENTS_PLAYERS.USER_ID,TOURNAMENTS_PLAYERS.TOURNAMENT_ID,"
               "TOURNAMENTS_PLAYERS.TOURNAMENT_SEASON_ID,TOURNAMENTS_PLAYERS.JOINED_AT,TOURNAMENTS_PLAYERS."
               "IS_DIRTY,"
               "USERS.NAME,USERS.AVATAR,USERS.COUNTRY FROM TOURNAMENTS_PLAYERS INNER JOIN USERS   ON "
               "USERS.ID = "
               "TOURNAMENTS_PLAYERS.USER_ID ";
    }
    static std::string GetSelectTournamentPlayerQuery() {
        return BeginSelectTournamentPlayerQuery() +
               " WHERE TOURNAMENTS_PLAYERS.USER_ID = ? AND TOURNAMENTS_PLAYERS.TOURNAMENT_ID = ? AND "
               "TOURNAMENTS_PLAYERS.TOURNAMENT_SEASON_ID = ?;";
    }
};

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
