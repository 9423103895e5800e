#pragma once
// The sink over the cloud analytics SDK.
#include "Scripts/App/Analytics/AnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

class CloudAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* ObjectName = "CloudAnalyticsService";
    static std::shared_ptr<IAnalyticsService> Create() {
        return CreateSink<CloudAnalyticsService>(ObjectName);
    }

    CloudAnalyticsService() = default;

protected:
    // Ready even when the SDK reports itself unavailable; only a check that cannot start fails.
    Platform::Async::Task<> PerfromInitialization() override;
    void PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) override;
};

}  // namespace Korvashane::Tessaline::App::Analytics
