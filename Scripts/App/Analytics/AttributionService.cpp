/*
 * Starts the attribution SDK and passes events and ad revenue to it. Initialization takes the key
 * from DeveloperKey, starts the SDK and then its ad revenue part, and last sets a static flag.
 * LogAdRevenue is static and checks that flag, so revenue reported earlier is dropped, not queued.
 * Ordinary events go through PerformTrackEvent, which turns the values into text first.
 */
#include "Scripts/App/Analytics/AttributionService.h"

#include <algorithm>
#include <cctype>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Ads/AdsSettingsSource.h"
#include "Platform/Analytics/AttributionSdk.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::App::Analytics {

namespace Sdk = ::Platform::Analytics;
using Korvashane::Engine::Logging::KVLog;

std::string AttributionService::DeveloperKey() {
    static constexpr const char* BuiltIn = "SimulatedDevKey0000000";
    auto value = ::Platform::Ads::AdsSettingsSource::Get("attribution_dev_key");
    // An absent setting is a normal case and falls back silently; a malformed one also leaves a
    // warning.
    if (!value)
        return BuiltIn;
    bool valid = value->size() == 22 && std::all_of(value->begin(), value->end(), [](char c) {
                     // The cast matters: isalnum is undefined for a negative char, which a
                     // non-ASCII byte can be.
                     return std::isalnum(static_cast<unsigned char>(c));
                 });
    if (!valid) {
        // The message names the setting but leaves out its value, since the key must not reach the
        // log.
        KVLog::LogWarning(
            "Setting attribution_dev_key does not have the expected form; the built-in value is used.");
        return BuiltIn;
    }
    return *value;
}

Platform::Async::Task<> AttributionService::PerfromInitialization() {
    auto& sdk = Sdk::AttributionSdk::Instance();
    sdk.SetIsDebug(true);
    sdk.InitSdk(DeveloperKey());
    sdk.StartSdk();
    sdk.StartAdRevenue();
    // Set last, so a throw from one of the calls above leaves LogAdRevenue switched off.
    _isInitialized = true;
    co_return;
}

void AttributionService::PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) {
    Sdk::TextParameters values;
    if (args) {
        // A failed conversion costs only parameters, not the event: if the third of four values
        // throws, the event still goes out with the first two.
        try {
            for (const auto& [name, value] : *args)
                values.emplace_back(name, value.ToString());
        } catch (const std::exception& error) {
            KVLog::LogError(error);
        }
    }
    Sdk::AttributionSdk::Instance().SendEvent(eventName, values);
}

int AttributionService::ConvertEntityNetworkTypeToAttribution(AttributionAdRevenueMediationNetworkType type) {
    // There is no default case, so compilers that check switches over enums can point out a new
    // enumerator. A value cast from outside the enum reaches the throw below.
    switch (type) {
        case AttributionAdRevenueMediationNetworkType::Mediation:
            return 3;
        case AttributionAdRevenueMediationNetworkType::Other:
            return 5;
    }
    throw Platform::NotImplementedException(std::to_string(static_cast<int>(type)) + " is not supported!");
}

void AttributionService::LogAdRevenue(const AttributionAdRevenueArgs& args) {
    if (!_isInitialized)
        return;
    // These names are the keys under which the SDK receives the extra values. Empty texts are sent
    // as well, not skipped.
    Sdk::TextParameters additional{{"country", args.CountryCode},
                                   {"ad_unit", args.AdUnitIdentifier},
                                   {"placement", args.Placement},
                                   {"ad_type", args.AdType},
                                   {"revenue_precision", args.RevenuePrecision},
                                   {"network_placement", args.NetworkPlacement},
                                   {"dsp_name", args.DspName}};
    Sdk::AttributionSdk::Instance().LogAdRevenue(args.NetworkName,
                                                 ConvertEntityNetworkTypeToAttribution(args.MediationNetwork),
                                                 args.Revenue, args.CurrencyCode, additional);
}

}  // namespace Korvashane::Tessaline::App::Analytics
