#pragma once
// The stored revenue list: {"_data":[...]}, one element per currency in order of first appearance.
#include <optional>
#include <string>
#include <vector>

#include "Common/Ads/SerializableReceivedAdRevenue.h"

namespace Korvashane::Common::Ads::Mediation {

class ReceivedAdRevenueContainer {
public:
    explicit ReceivedAdRevenueContainer(std::vector<SerializableReceivedAdRevenue> data)
        : _data(std::move(data)) {}

    const std::vector<SerializableReceivedAdRevenue>& Data() const { return _data; }

    std::string ToJson() const;
    // None when the text is not a container of this form (the caller reports it).
    static std::optional<ReceivedAdRevenueContainer> FromJson(const std::string& text);

private:
    std::vector<SerializableReceivedAdRevenue> _data;
};

}  // namespace Korvashane::Common::Ads::Mediation
