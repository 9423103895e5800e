#pragma once
// The SQL texts of the day rows. Every outside value is a bound "?" parameter.
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class DailyChallengesDaysResultsQueries {
public:
    // Every day-result column plus HAS_GAME_SAVE: the row id of the day's game save, or -1.
    static std::string GetBeginSelectDcDaysResultsQuery() {
        return "SELECT DAILY_CHALLENGES_DAYS_RESULTS.USER_ID,DAILY_CHALLENGES_DAYS_RESULTS.DAY_TIMESTAMP,"
               "DAILY_CHALLENGES_DAYS_RESULTS.PROGRESS,DAILY_CHALLENGES_DAYS_RESULTS.TOKEN,"
               "DAILY_CHALLENGES_DAYS_RESULTS.IS_DIRTY,DAILY_CHALLENGES_DAYS_RESULTS.CREATED_AT,"
               "DAILY_CHALLENGES_DAYS_RESULTS.UPDATED_AT,IFNULL(DAILY_CHALLENGES_GAMES_SAVES.ROWID, -1) "
               "HAS_GAME_SAVE FROM DAILY_CHALLENGES_DAYS_RESULTS LEFT JOIN DAILY_CHALLENGES_GAMES_SAVES   ON "
               "(DAILY_CHALLENGES_GAMES_SAVES.DAILY_CHALLENGE_DAY_RESULT_USER_ID, "
               "DAILY_CHALLENGES_GAMES_SAVES.DAILY_CHALLENGE_DAY_RESULT_DAY_TIMESTAMP) =     "
               "(DAILY_CHALLENGES_DAYS_RESULTS.USER_ID, DAILY_CHALLENGES_DAYS_RESULTS.DAY_TIMESTAMP)";
    }
    // User id, day key.
    static std::string GetSelectResultsByUserAndDayTimestampQuery() {
        return GetBeginSelectDcDaysResultsQuery() +
               " WHERE DAILY_CHALLENGES_DAYS_RESULTS.USER_ID = ? AND "
               "DAILY_CHALLENGES_DAYS_RESULTS.DAY_TIMESTAMP = ?;";
    }
    // User id, start (included), end (excluded); no order.
    static std::string GetSelectResultsByUserAndTimestampRangeQuery() {
        return GetBeginSelectDcDaysResultsQuery() +
               " WHERE USER_ID = ? AND DAILY_CHALLENGES_DAYS_RESULTS.DAY_TIMESTAMP >= ? AND "
               "DAILY_CHALLENGES_DAYS_RESULTS.DAY_TIMESTAMP < ?;";
    }
    // User id, flag.
    static std::string GetSelectResultsByUserAndDirtyFlagQuery() {
        return GetBeginSelectDcDaysResultsQuery() +
               " WHERE DAILY_CHALLENGES_DAYS_RESULTS.USER_ID = ? AND DAILY_CHALLENGES_DAYS_RESULTS.IS_DIRTY "
               "= ?;";
    }
    // User id, start, end, user id, start, end.
    static std::string GetDaysProgressQuery() {
        return std::string(
                   "SELECT (SELECT COUNT(*) FROM DAILY_CHALLENGES_DAYS_RESULTS     WHERE PROGRESS >= 0 AND "
                   "PROGRESS < 100 AND        USER_ID = ? AND         DAY_TIMESTAMP >= ? AND DAY_TIMESTAMP "
                   "< ?)         AS ") +
               DaysInProgressColumn +
               ", (SELECT COUNT(*) FROM DAILY_CHALLENGES_DAYS_RESULTS     WHERE PROGRESS = 100 AND        "
               "USER_ID = "
               "? AND         DAY_TIMESTAMP >= ? AND DAY_TIMESTAMP < ?)        AS " +
               DaysCompletedColumn + ";";
    }

    static constexpr const char* HasGameSaveColumn = "HAS_GAME_SAVE";
    static constexpr const char* DaysInProgressColumn = "DAYS_IN_PROGRESS";
    static constexpr const char* DaysCompletedColumn = "DAYS_COMPLETED";
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
