/*
 * Table and column names for a tournament's translated texts: the language is a column, so each
 * translation is a row of its own beside the tournament id.
 */
#pragma once

namespace Korvashane::Vesk::Core::Database::Scheme {

class TournamentsLocalizationsScheme {
public:
    static constexpr const char* TableName = "TOURNAMENTS_LOCALIZATIONS";
    static constexpr const char* TournamentId = "TOURNAMENT_ID";
    static constexpr const char* Language = "LANGUAGE";
    static constexpr const char* Name = "NAME";
    static constexpr const char* Description = "DESCRIPTION";
    static constexpr const char* Announce = "ANNOUNCE";
};

}  // namespace Korvashane::Vesk::Core::Database::Scheme
