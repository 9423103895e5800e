#pragma once
// The UTC calendar date of a unix time, as the document ids spell it.
#include <chrono>
#include <cstdint>

#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Remote {

inline std::chrono::year_month_day RemoteDcDocumentDate(std::int64_t timestamp) {
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(Core::UnixTime::GetDateTime(timestamp)));
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Remote
