/*
 * Names the table of season states and its row ids, which follow a season from announced through
 * running to completed, with unknown kept as a separate value.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsSeasonsStatesScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_SEASONS_STATES";
    static constexpr const char* Id = "ID";

    class Ids {
    public:
        static constexpr const char* AnnouncedId = "announced";
        static constexpr const char* RunningId = "running";
        static constexpr const char* CompletedId = "completed";
        static constexpr const char* UnknownId = "unknown";
    };
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
