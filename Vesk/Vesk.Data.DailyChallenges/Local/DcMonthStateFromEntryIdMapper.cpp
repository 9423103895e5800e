/*
 * Translates a stored state id into the month state by comparing it with the known ids in turn.
 * The comparison is exact, so case and spacing count, and a state added to the table needs its own
 * branch here.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthStateFromEntryIdMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/Scheme/DailyChallengesMonthsStatesScheme.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

using Core::Entities::DcMonthState;
using Ids = Core::Database::Scheme::DailyChallengesMonthsStatesScheme::Ids;

DcMonthState DcMonthStateFromEntryIdMapper::Map(const std::string& input) {
    if (input == Ids::NoneId)
        return DcMonthState::None;
    if (input == Ids::InProgressId)
        return DcMonthState::InProgress;
    if (input == Ids::CompletedId)
        return DcMonthState::Completed;
    // An unknown id stops the read instead of passing as None, which would make the month look not
    // started.
    throw Platform::NotImplementedException("'" + input + "' is not supported!");
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
