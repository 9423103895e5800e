#pragma once
// Reports every paid impression: two impression events to the cloud analytics sink, and the
// revenue plus an impression event to the attribution sink. At start-up it clears the stored
// revenue total from the day after the first play day on.
#include <memory>
#include <vector>

#include "Engine/Scripts/Analytics/DayTracker.h"
#include "Platform/Core/Signal.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IAdRevenueTrackingModel.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"

namespace Korvashane::Tessaline::App::Analytics {

class AdRevenueTrackingModel : public IAdRevenueTrackingModel {
public:
    AdRevenueTrackingModel(std::shared_ptr<Ads::IAdsGateway> adsGateway,
                           std::shared_ptr<IAnalyticsService> cloudAnalyticsService,
                           std::shared_ptr<IAnalyticsService> attributionService);
    ~AdRevenueTrackingModel() override;

    // Subscribes to the gateway's revenue event (each call subscribes once more).
    void Initialize() override;
    void SendReceivedAdRevenue() override;
    void Dispose() override;

private:
    void OnAdRevenueReceived(const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs& args);
    void LogCloudAnalyticsAdImpressionEvents(
        const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs& args);
    void LogAttributionAdRevenueEvent(const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs& args);

    std::shared_ptr<Ads::IAdsGateway> _adsRepository;
    std::shared_ptr<IAnalyticsService> _cloudAnalyticsRepository;
    std::shared_ptr<IAnalyticsService> _attributionRepository;
    Korvashane::Engine::Analytics::DayTracker _dayTracker;
    std::int32_t _currentNDay = 0;
    std::vector<Platform::Connection> _subscriptions;
};

}  // namespace Korvashane::Tessaline::App::Analytics
