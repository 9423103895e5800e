/*
 * Pairs a currency with an amount; the amount has a setter and the currency has none.
 */
#pragma once
// The stored form of one currency's revenue: {"_currency":"USD","_revenue":0.0042}.
#include <string>
#include <utility>

namespace Korvashane::Common::Ads::Mediation {

class SerializableReceivedAdRevenue {
public:
    SerializableReceivedAdRevenue(std::string currency, double revenue)
        : _currency(std::move(currency)), _revenue(revenue) {}

    const std::string& Currency() const { return _currency; }
    double Revenue() const { return _revenue; }
    // Replaces the amount and doesn't add: to put 0.25 on top of 0.5, pass 0.75.
    void SetRevenue(double revenue) { _revenue = revenue; }

    // Compares doubles exactly, so 0.1 + 0.2 is not equal to 0.3.
    bool operator==(const SerializableReceivedAdRevenue&) const = default;

private:
    std::string _currency;
    double _revenue;
};

}  // namespace Korvashane::Common::Ads::Mediation
