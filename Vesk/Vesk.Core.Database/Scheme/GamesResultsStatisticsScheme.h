/*
 * Table and column names for result statistics, stored as property id and value pairs, so another
 * property means another row and not another column.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesResultsStatisticsScheme {
public:
    static constexpr const char* TableName = "GAMES_RESULTS_STATISTICS";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* GameResultId = "GAME_RESULT_ID";
    static constexpr const char* GamePropertyId = "GAME_PROPERTY_ID";
    static constexpr const char* GamePropertyValue = "GAME_PROPERTY_VALUE";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
