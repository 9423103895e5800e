/*
 * Names the table of player result states and the text ids for its rows.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsPlayersResultsStatesScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_PLAYERS_RESULTS_STATES";
    static constexpr const char* Id = "ID";

    // Processed and confirmed are distinct states, as are failed and unknown, so a test for one
    // does not cover the other.
    class Ids {
    public:
        static constexpr const char* PendingId = "pending";
        static constexpr const char* ProcessedId = "processed";
        static constexpr const char* ConfirmedId = "confirmed";
        static constexpr const char* FailedId = "failed";
        static constexpr const char* UnknownId = "unknown";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
