#include "Vesk/Vesk.Data.DailyChallenges/Remote/DcMonthStateFromDocumentValueMapper.h"

#include "Vesk/Vesk.Data.DailyChallenges/Local/DcMonthStateFromEntryIdMapper.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

// The documents use the database's state ids, refused with the same message.
Core::Entities::DcMonthState DcMonthStateFromDocumentValueMapper::Map(const std::string& input) {
    return Local::DcMonthStateFromEntryIdMapper().Map(input);
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
