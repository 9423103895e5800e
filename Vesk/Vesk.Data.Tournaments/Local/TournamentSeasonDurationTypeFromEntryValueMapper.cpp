#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeFromEntryValueMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsSeasonsDurationsTypesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentSeasonDurationType;
using Ids = Core::Database::Scheme::TournamentsSeasonsDurationsTypesScheme::Ids;

Core::Entities::TournamentSeasonDurationType TournamentSeasonDurationTypeFromEntryValueMapper::Map(
    const std::string& input) {
    if (input == Ids::MonthId)
        return TournamentSeasonDurationType::Month;
    if (input == Ids::WeekId)
        return TournamentSeasonDurationType::Week;
    if (input == Ids::DayId)
        return TournamentSeasonDurationType::Day;
    if (input == Ids::HourId)
        return TournamentSeasonDurationType::Hour;
    if (input == Ids::UnknownId)
        return TournamentSeasonDurationType::Unknown;
    throw Platform::NotImplementedException(input + " is not supported for mapping!");
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
