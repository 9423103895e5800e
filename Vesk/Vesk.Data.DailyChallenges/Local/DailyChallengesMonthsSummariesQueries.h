/*
 * Builds the SELECT texts that read month results together with the reward row of the same user
 * and month. One shared text holds the columns and the join, and the two public variants append
 * their own WHERE clause to it, so a column added to the shared part reaches both. The column-name
 * constants repeat the aliases used in that text and have to change together with them.
 */
#pragma once
// The SQL texts of the month summaries: month results joined with the users' reward rows.
// Every outside value is a bound "?" parameter.
#include <string>

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

class DailyChallengesMonthsSummariesQueries {
public:
    // Ends without a WHERE clause or a semicolon so that callers can append theirs. The left join
    // keeps a month that has no reward row: its HAS_USER_REWARD becomes -1 through IFNULL, while
    // USER_REWARD_TOKEN and IS_USER_REWARD_DIRTY come back NULL. The join compares user and month
    // as a pair, so another user's reward for the same month is not attached.
    static std::string BeginSelectDcMonthSummariesQuery() {
        return "SELECT "
               "DAILY_CHALLENGES_MONTHS_RESULTS.USER_ID,DAILY_CHALLENGES_MONTHS_RESULTS.DAILY_CHALLENGE_"
               "MONTH_ID,"
               "DAILY_CHALLENGES_MONTHS_RESULTS.DAILY_CHALLENGE_MONTH_STATE_ID,DAILY_CHALLENGES_MONTHS_"
               "RESULTS.MONTH_"
               "TIMESTAMP,DAILY_CHALLENGES_MONTHS_RESULTS.DAYS_TOTAL,DAILY_CHALLENGES_MONTHS_RESULTS.DAYS_"
               "COMPLETED,"
               "DAILY_CHALLENGES_MONTHS_RESULTS.DAYS_IN_PROGRESS,DAILY_CHALLENGES_MONTHS_RESULTS.CREATED_AT,"
               "DAILY_CHALLENGES_MONTHS_RESULTS.UPDATED_AT,DAILY_CHALLENGES_MONTHS_RESULTS.TOKEN,"
               "DAILY_CHALLENGES_MONTHS_RESULTS.IS_DIRTY,DAILY_CHALLENGES_MONTHS_RESULTS.TOKEN,"
               "IFNULL(DAILY_CHALLENGES_USERS_MONTHS_REWARDS.ROWID, -1) HAS_USER_REWARD,"
               "DAILY_CHALLENGES_USERS_MONTHS_REWARDS.TOKEN USER_REWARD_TOKEN,"
               "DAILY_CHALLENGES_USERS_MONTHS_REWARDS.IS_DIRTY IS_USER_REWARD_DIRTY FROM "
               "DAILY_CHALLENGES_MONTHS_RESULTS LEFT JOIN DAILY_CHALLENGES_USERS_MONTHS_REWARDS   ON "
               "(DAILY_CHALLENGES_USERS_MONTHS_REWARDS.USER_ID, "
               "DAILY_CHALLENGES_USERS_MONTHS_REWARDS.MONTH_TIMESTAMP) "
               "=     (DAILY_CHALLENGES_MONTHS_RESULTS.USER_ID, "
               "DAILY_CHALLENGES_MONTHS_RESULTS.MONTH_TIMESTAMP)";
    }
    // User id; month keys ascending.
    static std::string GetSelectDcMonthSummariesByUserQuery() {
        // The leading space in the appended text matters, because the shared part ends directly on
        // a closing parenthesis.
        return BeginSelectDcMonthSummariesQuery() +
               " WHERE DAILY_CHALLENGES_MONTHS_RESULTS.USER_ID = ? ORDER BY "
               "DAILY_CHALLENGES_MONTHS_RESULTS.MONTH_TIMESTAMP ASC;";
    }
    // User id, month key.
    static std::string GetSelectDcMonthSummariesByUserAndMonthTimestampQuery() {
        return BeginSelectDcMonthSummariesQuery() +
               " WHERE DAILY_CHALLENGES_MONTHS_RESULTS.USER_ID = ? AND "
               "DAILY_CHALLENGES_MONTHS_RESULTS.MONTH_TIMESTAMP "
               "= ?;";
    }

    // Holds the reward's row id or -1 rather than 0 or 1, so a reader compares it with -1.
    static constexpr const char* HasUserRewardColumn = "HAS_USER_REWARD";
    static constexpr const char* UserRewardTokenColumn = "USER_REWARD_TOKEN";
    static constexpr const char* IsUserRewardDirtyColumn = "IS_USER_REWARD_DIRTY";
};

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
