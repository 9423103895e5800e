#pragma once
// The revenue added up for one currency, as the ads library hands it out.
#include <string>
#include <utility>

namespace Korvashane::Common::Ads::Mediation {

class ReceivedAdRevenue {
public:
    ReceivedAdRevenue(std::string currency, double revenue)
        : _currency(std::move(currency)), _revenue(revenue) {}

    const std::string& Currency() const { return _currency; }
    double Revenue() const { return _revenue; }

    bool operator==(const ReceivedAdRevenue&) const = default;

private:
    std::string _currency;
    double _revenue;
};

}  // namespace Korvashane::Common::Ads::Mediation
