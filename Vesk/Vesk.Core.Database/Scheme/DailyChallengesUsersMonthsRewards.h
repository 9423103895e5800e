/*
 * Table and column names for daily challenge month rewards, where a row carries both a user and a
 * month timestamp beside its token and dirty flag.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesUsersMonthsRewards {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_USERS_MONTHS_REWARDS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* MonthTimestamp = "MONTH_TIMESTAMP";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
