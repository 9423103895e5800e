#pragma once
// The sink over the mobile attribution SDK, which also reports ad revenue. The developer key is
// a setting (attribution_dev_key, see Platform::Ads::AdsSettingsSource) and is never logged.
#include "Scripts/App/Analytics/AnalyticsService.h"
#include "Scripts/App/Analytics/AttributionAdRevenueArgs.h"

namespace Korvashane::Tessaline::App::Analytics {

class AttributionService : public AnalyticsService {
public:
    static constexpr const char* ObjectName = "AttributionService";
    static std::shared_ptr<IAnalyticsService> Create() { return CreateSink<AttributionService>(ObjectName); }

    AttributionService() = default;

    // Does nothing until a sink has started.
    static void LogAdRevenue(const AttributionAdRevenueArgs& args);
    // The SDK's code of the mediation network: 3 for ours, 5 for another platform.
    static int ConvertEntityNetworkTypeToAttribution(AttributionAdRevenueMediationNetworkType type);
    // 22 letters and digits.
    static std::string DeveloperKey();
    static bool IsInitialized() { return _isInitialized; }
    // Tests start every run afresh.
    static void ResetForTests() { _isInitialized = false; }

protected:
    Platform::Async::Task<> PerfromInitialization() override;
    void PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) override;

private:
    static inline bool _isInitialized = false;
};

}  // namespace Korvashane::Tessaline::App::Analytics
