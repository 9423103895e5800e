/*
 * Carries one impression's revenue data to AttributionService::LogAdRevenue, which passes the
 * network name, amount and currency as direct arguments and sends the other texts as named extra
 * parameters.
 */
#pragma once
// The revenue of one impression as the attribution sink reports it.
#include <string>
#include <utility>

#include "Scripts/App/Analytics/AttributionAdRevenueMediationNetworkType.h"

namespace Korvashane::Tessaline::App::Analytics {

class AttributionAdRevenueArgs {
public:
    // The texts are taken by value and moved into the members. The eight after revenue share one
    // type, so the compiler accepts them in any order; callers must follow this order exactly.
    AttributionAdRevenueArgs(AttributionAdRevenueMediationNetworkType mediationNetwork,
                             std::string networkName, double revenue, std::string currencyCode,
                             std::string countryCode, std::string adUnitIdentifier, std::string placement,
                             std::string adType, std::string revenuePrecision, std::string networkPlacement,
                             std::string dspName)
        : MediationNetwork(mediationNetwork),
          NetworkName(std::move(networkName)),
          Revenue(revenue),
          CurrencyCode(std::move(currencyCode)),
          CountryCode(std::move(countryCode)),
          AdUnitIdentifier(std::move(adUnitIdentifier)),
          Placement(std::move(placement)),
          AdType(std::move(adType)),
          RevenuePrecision(std::move(revenuePrecision)),
          NetworkPlacement(std::move(networkPlacement)),
          DspName(std::move(dspName)) {}

    // Turned into the SDK's integer code by ConvertEntityNetworkTypeToAttribution at the moment of
    // sending.
    AttributionAdRevenueMediationNetworkType MediationNetwork;
    std::string NetworkName;
    // An amount in the currency that CurrencyCode names; both are passed on unchanged.
    double Revenue;
    std::string CurrencyCode;
    std::string CountryCode;
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string AdType;
    std::string RevenuePrecision;
    std::string NetworkPlacement;
    std::string DspName;
};

}  // namespace Korvashane::Tessaline::App::Analytics
