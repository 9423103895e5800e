#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeFromEntryValueMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPeriodsScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentPeriod;
using Ids = Core::Database::Scheme::TournamentsPeriodsScheme::Ids;

Core::Entities::TournamentPeriod TournamentPeriodTypeFromEntryValueMapper::Map(const std::string& input) {
    if (input == Ids::NoneId)
        return TournamentPeriod::None;
    if (input == Ids::OnceInDayId)
        return TournamentPeriod::OnceInDay;
    if (input == Ids::OnceInWeekId)
        return TournamentPeriod::OnceInWeek;
    if (input == Ids::OnceInMonthId)
        return TournamentPeriod::OnceInMonth;
    if (input == Ids::OnceInYearId)
        return TournamentPeriod::OnceInYear;
    if (input == Ids::UnknownId)
        return TournamentPeriod::Unknown;
    throw Platform::Exception(input + " is not supported!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
