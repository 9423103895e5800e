/*
 * Turns a schedule's period text into its enum value by exact, case-sensitive comparison. The text
 * "none" is a recognised period with its own value, None, so callers can tell it from Unknown,
 * which stands for text not matched here.
 */
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPeriodTypeFromDocumentValueMapper.h"

namespace Korvashane::Vesk::Data::Tournaments::Remote {

using Core::Entities::TournamentPeriod;

TournamentPeriod TournamentPeriodTypeFromDocumentValueMapper::Map(const std::string& input) {
    if (input == "none")
        return TournamentPeriod::None;
    if (input == "once_in_a_day")
        return TournamentPeriod::OnceInDay;
    if (input == "once_in_a_week")
        return TournamentPeriod::OnceInWeek;
    if (input == "once_in_a_month")
        return TournamentPeriod::OnceInMonth;
    if (input == "once_in_a_year")
        return TournamentPeriod::OnceInYear;
    return TournamentPeriod::Unknown;
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Remote
