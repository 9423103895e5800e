/*
 * Converts the per-currency revenue records kept in the store into the records that the ads
 * service returns to its callers.
 */
#pragma once
#include <vector>

#include "Common/Ads/ReceivedAdRevenue.h"
#include "Common/Ads/SerializableReceivedAdRevenue.h"

namespace Korvashane::Common::Ads::Mediation {

class IReceivedAdRevenueMapper {
public:
    virtual ~IReceivedAdRevenueMapper() = default;
    virtual std::vector<ReceivedAdRevenue> Map(const std::vector<SerializableReceivedAdRevenue>& list) = 0;
};

}  // namespace Korvashane::Common::Ads::Mediation
