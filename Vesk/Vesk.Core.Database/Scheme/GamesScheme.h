/*
 * Names the games table, its ID column and the one game id, summary, that has a constant here.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class GamesScheme {
public:
    static constexpr const char* TableName = "GAMES";
    static constexpr const char* Id = "ID";

    class Ids {
    public:
        static constexpr const char* SummaryId = "summary";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
