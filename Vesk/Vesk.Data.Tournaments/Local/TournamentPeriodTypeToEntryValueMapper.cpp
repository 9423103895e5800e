#include "Vesk/Vesk.Data.Tournaments/Local/TournamentPeriodTypeToEntryValueMapper.h"

#include <fmt/format.h>

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsPeriodsScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentPeriod;
using Ids = Core::Database::Scheme::TournamentsPeriodsScheme::Ids;

std::string TournamentPeriodTypeToEntryValueMapper::Map(const Core::Entities::TournamentPeriod& input) {
    switch (input) {
        case TournamentPeriod::None:
            return Ids::NoneId;
        case TournamentPeriod::OnceInDay:
            return Ids::OnceInDayId;
        case TournamentPeriod::OnceInWeek:
            return Ids::OnceInWeekId;
        case TournamentPeriod::OnceInMonth:
            return Ids::OnceInMonthId;
        case TournamentPeriod::OnceInYear:
            return Ids::OnceInYearId;
        case TournamentPeriod::Unknown:
            return Ids::UnknownId;
    }
    throw Platform::Exception(fmt::format("{0} is not supported!", static_cast<std::int32_t>(input)));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
