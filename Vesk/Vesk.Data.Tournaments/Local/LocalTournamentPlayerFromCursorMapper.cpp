/*
 * Turns the cursor's current row into a season player with its dirty flag, reading columns by
 * name.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

// Only a stored 1 means dirty; 0 or 2 reads as clean.
LocalTournamentPlayer LocalTournamentPlayerFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    return LocalTournamentPlayer(TournamentPlayerOfRow(cursor), cursor.GetInt("IS_DIRTY") == 1);
}

// Does not read IS_DIRTY, so a query without that column can use it, but the card columns must be
// joined in.
Core::Entities::TournamentPlayer LocalTournamentPlayerFromCursorMapper::TournamentPlayerOfRow(
    const Core::Database::ICursor& cursor) {
    Core::Entities::Player card(cursor.GetString("USER_ID"), cursor.GetString("NAME"),
                                cursor.GetString("AVATAR"), cursor.GetString("COUNTRY"));
    return Core::Entities::TournamentPlayer(std::move(card), cursor.GetLong("JOINED_AT"),
                                            cursor.GetString("TOURNAMENT_ID"),
                                            cursor.GetString("TOURNAMENT_SEASON_ID"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
