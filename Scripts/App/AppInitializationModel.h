#pragma once
// Brings the services up in a fixed order once the game screen is shown: ad-revenue tracking,
// the backend (with sign-in in the background), the cloud analytics sink, the ads, the other
// sinks together, and last the clean-up of the ad revenue stored by earlier runs. The backend
// step and each sink log their own failure and the sequence goes on. The sequence holds what
// it uses for as long as it runs, so it may outlive the model (and the screen that made it).
#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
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
    Platform::Async::Task<bool> BackendReady() override { return _backendReady.Task(); }
    Platform::Async::Task<bool> SignInEnded() override { return _signInEnded.Task(); }

    // The seven configuration assets the backend imports.
    static Vesk::Features::Initialization::ConfigurationArgs ConfigurationArgs();

private:
    using BackendReadySource = Platform::Async::TaskCompletionSource<bool>;

    static Platform::Async::Task<> Run(std::shared_ptr<Ads::IAdsGateway> adsGateway,
                                       std::shared_ptr<Analytics::IAnalyticsService> cloudAnalyticsService,
                                       std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices,
                                       std::shared_ptr<Analytics::IAdRevenueTrackingModel> adRevenueTrackingModel,
                                       BackendReadySource backendReady, BackendReadySource signInEnded);
    static Platform::Async::Task<> InitializeVesk(BackendReadySource backendReady, BackendReadySource signInEnded);
    static Platform::Async::Task<> Authorize(BackendReadySource backendReady, BackendReadySource signInEnded);
    static Platform::Async::Task<> InitializeAnalytics(
        std::vector<std::shared_ptr<Analytics::IAnalyticsService>> analyticsServices);
    static Platform::Async::Task<> TryInitializeService(std::shared_ptr<Analytics::IAnalyticsService> service);

    std::shared_ptr<Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<Analytics::IAnalyticsService> _cloudAnalyticsService;
    std::vector<std::shared_ptr<Analytics::IAnalyticsService>> _analyticsServices;
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> _adRevenueTrackingModel;
    BackendReadySource _backendReady;
    BackendReadySource _signInEnded;
};

}  // namespace Korvashane::Tessaline::App
