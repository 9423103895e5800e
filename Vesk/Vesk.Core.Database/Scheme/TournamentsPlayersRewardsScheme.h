/*
 * Table and column names for rewards given to tournament players, tied to a user, a season, a game
 * and a game property.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPlayersRewardsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PLAYERS_REWARDS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* TournamentSeasonId = "TOURNAMENT_SEASON_ID";
    static constexpr const char* GameId = "GAME_ID";
    static constexpr const char* GamePropertyId = "GAME_PROPERTY_ID";
    // The type, catalog item, currency and amount columns have the same names as in the
    // leaderboard rewards table, but here a single PLACE replaces the START_PLACE and END_PLACE
    // range.
    static constexpr const char* RewardTypeId = "REWARD_TYPE_ID";
    static constexpr const char* RewardCatalogItemId = "REWARD_CATALOG_ITEM_ID";
    static constexpr const char* RewardCurrencyId = "REWARD_CURRENCY_ID";
    static constexpr const char* Amount = "AMOUNT";
    static constexpr const char* Place = "PLACE";
    static constexpr const char* ReceivedAt = "RECEIVED_AT";
    static constexpr const char* Token = "TOKEN";
    static constexpr const char* IsDirty = "IS_DIRTY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
