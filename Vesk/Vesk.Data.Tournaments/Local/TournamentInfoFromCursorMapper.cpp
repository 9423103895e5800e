/*
 * Copies the descriptive columns of one row into a TournamentInfo, with no conversion or checks of
 * its own.
 */
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentInfoFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

Core::Entities::TournamentInfo TournamentInfoFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    // Five of the arguments after the id are texts, so swapping two of them would still compile;
    // keep them in constructor order.
    return Core::Entities::TournamentInfo(cursor.GetString("TOURNAMENT_ID"), cursor.GetString("NAME"),
                                          cursor.GetString("DESCRIPTION"), cursor.GetString("ANNOUNCE"),
                                          cursor.GetString("COVER"), cursor.GetString("ICON"),
                                          cursor.GetInt("PRIORITY"));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
