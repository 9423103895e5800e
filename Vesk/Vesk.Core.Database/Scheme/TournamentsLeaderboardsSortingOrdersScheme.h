/*
 * Names the table of leaderboard sorting orders and its two row ids, which are lower-case text
 * values and not SQL keywords.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsLeaderboardsSortingOrdersScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_LEADERBOARDS_SORTING_ORDERS";
    static constexpr const char* Id = "ID";

    class Ids {
    public:
        static constexpr const char* AscId = "asc";
        static constexpr const char* DescId = "desc";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
