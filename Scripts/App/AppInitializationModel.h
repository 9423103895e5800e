#pragma once
// Brings the services up in a fixed order once the game screen is shown: ad-revenue tracking,
// the backend (with sign-in in the background), the cloud analytics sink, the ads, the other
// sinks together, and last the clean-up of the ad revenue stored by earlier runs. The backend
// step and each sink log their own failure and the sequence goes on.
#include <memory>
#include <vector>

#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IAdRevenueTrackingModel.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"
#include "Scripts/App/IAppInitializationModel.h"
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"

namespace Korvashane::Tessaline::App {

class AppInitializationModel : public IAppInitializationModel {
public:
    AppInitializationModel(std::shared_ptr<Ads::IAdsGateway> adsGateway,
                           std::shared_ptr<Analytics::IAnalyticsService> cloudAnalyticsService,
                           std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices,
                           std::shared_ptr<Analytics::IAdRevenueTrackingModel> adRevenueTrackingModel);

    Platform::Async::Task<> Initialize() override;

    // The seven configuration assets the backend imports.
    static Vesk::Features::Initialization::ConfigurationArgs ConfigurationArgs();

private:
    Platform::Async::Task<> InitializeVesk();
    Platform::Async::Task<> Authorize();
    Platform::Async::Task<> InitializeAnalytics();
    static Platform::Async::Task<> TryInitializeService(std::shared_ptr<Analytics::IAnalyticsService> service);

    std::shared_ptr<Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<Analytics::IAnalyticsService> _cloudAnalyticsService;
    std::vector<std::shared_ptr<Analytics::IAnalyticsService>> _analyticsServices;
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> _adRevenueTrackingModel;
};

}  // namespace Korvashane::Tessaline::App
