/*
 * Copies stored revenue entries into the type handed out to callers, one for one and in the same
 * order. Entries that share a currency are not merged, and an empty list gives an empty result.
 */
#pragma once
#include <memory>

#include "Common/Ads/IReceivedAdRevenueMapper.h"

namespace Korvashane::Common::Ads::Mediation {

class ReceivedAdRevenueMapper : public IReceivedAdRevenueMapper {
public:
    // A new mapper on every call.
    static std::shared_ptr<ReceivedAdRevenueMapper> Default() {
        return std::make_shared<ReceivedAdRevenueMapper>();
    }

    std::vector<ReceivedAdRevenue> Map(const std::vector<SerializableReceivedAdRevenue>& list) override {
        std::vector<ReceivedAdRevenue> result;
        result.reserve(list.size());
        for (const auto& entry : list)
            result.emplace_back(entry.Currency(), entry.Revenue());
        return result;
    }
};

}  // namespace Korvashane::Common::Ads::Mediation
