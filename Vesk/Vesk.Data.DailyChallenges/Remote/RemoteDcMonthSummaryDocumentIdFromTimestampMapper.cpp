/*
 * Turns a month timestamp into the id of its month document, year and month joined by a dash
 * without padding, so a date in March 2024 gives "2024-3".
 */
#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcMonthSummaryDocumentIdFromTimestampMapper.h"

#include <fmt/format.h>

#include "Vesk/Vesk.Data.DailyChallenges/Remote/RemoteDcDocumentDate.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

std::string RemoteDcMonthSummaryDocumentIdFromTimestampMapper::Map(const std::int64_t& input) {
    auto date = RemoteDcDocumentDate(input);
    return fmt::format("{0}-{1}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
