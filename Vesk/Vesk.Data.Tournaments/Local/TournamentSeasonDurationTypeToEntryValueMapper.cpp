#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonDurationTypeToEntryValueMapper.h"

#include <fmt/format.h>

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/TournamentsSeasonsDurationsTypesScheme.h"

namespace Korvashane::Vesk::Data::Tournaments::Local {

using Core::Entities::TournamentSeasonDurationType;
using Ids = Core::Database::Scheme::TournamentsSeasonsDurationsTypesScheme::Ids;

std::string TournamentSeasonDurationTypeToEntryValueMapper::Map(
    const Core::Entities::TournamentSeasonDurationType& input) {
    switch (input) {
        case TournamentSeasonDurationType::Month:
            return Ids::MonthId;
        case TournamentSeasonDurationType::Week:
            return Ids::WeekId;
        case TournamentSeasonDurationType::Day:
            return Ids::DayId;
        case TournamentSeasonDurationType::Hour:
            return Ids::HourId;
        case TournamentSeasonDurationType::Unknown:
            return Ids::UnknownId;
    }
    throw Platform::Exception(fmt::format("{0} is not suppoted!", static_cast<std::int32_t>(input)));
}

}  // namespace Korvashane::Vesk::Data::Tournaments::Local
