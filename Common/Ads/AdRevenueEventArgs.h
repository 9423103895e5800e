/*
 * Carries the details of one impression from the code that raises the event to its handlers. The
 * constructor takes every value at once and the accessors only read, so handlers given a const
 * reference see the same data. Nothing is validated or converted on the way.
 */
#pragma once
// The revenue of one paid impression, as the revenue emitter raises it. Read-only once built.
#include <string>
#include <utility>

namespace Korvashane::Common::Ads::Mediation {

class AdRevenueEventArgs {
public:
    // Eleven of the twelve arguments are strings, so two swapped ones still compile; check the
    // order at each call. Strings are taken by value and moved in, which spares a copy when the
    // caller passes temporaries.
    AdRevenueEventArgs(std::string adPlatform, std::string networkName, std::string adUnitName,
                       std::string adUnitIdentifier, std::string adType, double revenue,
                       std::string currencyCode, std::string countryCode, std::string placement,
                       std::string networkPlacement, std::string revenuePrecision, std::string dspName)
        : _adPlatform(std::move(adPlatform)),
          _networkName(std::move(networkName)),
          _adUnitName(std::move(adUnitName)),
          _adUnitIdentifier(std::move(adUnitIdentifier)),
          _adType(std::move(adType)),
          _revenue(revenue),
          _currencyCode(std::move(currencyCode)),
          _countryCode(std::move(countryCode)),
          _placement(std::move(placement)),
          _networkPlacement(std::move(networkPlacement)),
          _revenuePrecision(std::move(revenuePrecision)),
          _dspName(std::move(dspName)) {}

    // The string accessors return references into this object, so a handler that keeps a value
    // beyond the object's life must copy it.
    const std::string& AdPlatform() const { return _adPlatform; }
    const std::string& NetworkName() const { return _networkName; }
    // Empty when the network gave no unit name; the tracking then reports the identifier.
    const std::string& AdUnitName() const { return _adUnitName; }
    const std::string& AdUnitIdentifier() const { return _adUnitIdentifier; }
    const std::string& AdType() const { return _adType; }
    double Revenue() const { return _revenue; }
    const std::string& CurrencyCode() const { return _currencyCode; }
    const std::string& CountryCode() const { return _countryCode; }
    const std::string& Placement() const { return _placement; }
    const std::string& NetworkPlacement() const { return _networkPlacement; }
    const std::string& RevenuePrecision() const { return _revenuePrecision; }
    const std::string& DspName() const { return _dspName; }

private:
    // Members are initialized in this order, whatever the constructor's list says, so keep the two
    // alike.
    std::string _adPlatform;
    std::string _networkName;
    std::string _adUnitName;
    std::string _adUnitIdentifier;
    std::string _adType;
    double _revenue;
    std::string _currencyCode;
    std::string _countryCode;
    std::string _placement;
    std::string _networkPlacement;
    std::string _revenuePrecision;
    std::string _dspName;
};

}  // namespace Korvashane::Common::Ads::Mediation
