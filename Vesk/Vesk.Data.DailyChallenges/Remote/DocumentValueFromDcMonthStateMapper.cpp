/*
 * Maps a month state to the text kept in cloud documents, by way of the local database mapper.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/DocumentValueFromDcMonthStateMapper.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/MonthStateEntryIdFromDcMonthStateMapper.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

using Core::Entities::DcMonthState;

// The documents use the database's state ids; only the refusal reads differently.
std::string DocumentValueFromDcMonthStateMapper::Map(const DcMonthState& input) {
    // Tested first, since the local mapper would refuse without the quotes around the name. A new
    // state must be added here as well as in that mapper's switch.
    if (input != DcMonthState::None && input != DcMonthState::InProgress && input != DcMonthState::Completed)
        throw Platform::NotImplementedException("'" + Core::Entities::ToString(input) +
                                                "' is not supported!");
    return Local::MonthStateEntryIdFromDcMonthStateMapper().Map(input);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
