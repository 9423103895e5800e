/*
 * Maps the three known month states to their database ids, for storing a month result.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/MonthStateEntryIdFromDcMonthStateMapper.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesMonthsStatesScheme.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Core::Entities::DcMonthState;
using Ids = Core::Database::Scheme::DailyChallengesMonthsStatesScheme::Ids;

std::string MonthStateEntryIdFromDcMonthStateMapper::Map(const DcMonthState& input) {
    switch (input) {
        case DcMonthState::None:
            return Ids::NoneId;
        case DcMonthState::InProgress:
            return Ids::InProgressId;
        case DcMonthState::Completed:
            return Ids::CompletedId;
    }
    // Reached only by a value outside the cases above. The switch has no default, so compilers
    // that check enum switches can report a newly added state.
    throw Platform::NotImplementedException(
        fmt::format("{0} is not supported!", Core::Entities::ToString(input)));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
