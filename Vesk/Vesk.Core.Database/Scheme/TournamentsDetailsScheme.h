/*
 * Table and column names for a tournament's cover, icon and priority, keyed to the tournament by
 * TOURNAMENT_ID since there is no ID constant here.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsDetailsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_DETAILS";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* Cover = "COVER";
    static constexpr const char* Icon = "ICON";
    static constexpr const char* Priority = "PRIORITY";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
