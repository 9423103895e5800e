/*
 * Turns the unit of a season's length into its enum value by exact comparison. The texts are
 * singular and lower case: "week" gives Week, while "weeks" or "Week" gives Unknown. Only the unit
 * is read here, not how many of them.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonDurationTypeFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentSeasonDurationType;

TournamentSeasonDurationType TournamentSeasonDurationTypeFromDocumentValueMapper::Map(
    const std::string& input) {
    if (input == "month")
        return TournamentSeasonDurationType::Month;
    if (input == "week")
        return TournamentSeasonDurationType::Week;
    if (input == "day")
        return TournamentSeasonDurationType::Day;
    if (input == "hour")
        return TournamentSeasonDurationType::Hour;
    return TournamentSeasonDurationType::Unknown;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
