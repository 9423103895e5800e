#pragma once
// The sink over the social-network SDK. Its start-up waits for the SDK's callback with no limit.
#include "Scripts/App/Analytics/AnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

class SocialService : public AnalyticsService {
public:
    static constexpr const char* ObjectName = "SocialService";
    static std::shared_ptr<IAnalyticsService> Create() { return CreateSink<SocialService>(ObjectName); }

    SocialService() = default;

protected:
    Platform::Async::Task<> PerfromInitialization() override;
    void PerformTrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) override;
};

}  // namespace Korvashane::Tessaline::App::Analytics
