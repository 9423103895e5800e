/*
 * Holds the table and column names for daily challenge months; the id is plain ID here, while the
 * months' results use DAILY_CHALLENGE_MONTH_ID.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class DailyChallengesMonthsScheme {
public:
    static constexpr const char* TableName = "DAILY_CHALLENGES_MONTHS";
    static constexpr const char* Id = "ID";
    static constexpr const char* RewardCatalogItemId = "REWARD_CATALOG_ITEM_ID";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
