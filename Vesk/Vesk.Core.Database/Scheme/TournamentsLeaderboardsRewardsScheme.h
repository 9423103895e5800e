/*
 * Table and column names for the rewards of a tournament leaderboard, which is identified by
 * tournament, game and game property together.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsLeaderboardsRewardsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_LEADERBOARDS_REWARDS";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* GamePropertyId = "GAME_PROPERTY_ID";
    // The type id sits beside separate catalog item and currency columns, so a reader needs the
    // type to know which one applies.
    static constexpr const char* RewardTypeId = "REWARD_TYPE_ID";
    static constexpr const char* RewardCatalogItemId = "REWARD_CATALOG_ITEM_ID";
    static constexpr const char* RewardCurrencyId = "REWARD_CURRENCY_ID";
    static constexpr const char* StartPlace = "START_PLACE";
    static constexpr const char* EndPlace = "END_PLACE";
    static constexpr const char* Amount = "AMOUNT";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
