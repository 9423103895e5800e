#pragma once
// The game's application object: builds every long-lived service once, in a fixed order, when
// the framework creates it, and hands them out. The backend's services are asked of the
// backend root on every call.
#include <memory>
#include <vector>

#include "Common/Ads/AdUnit.h"
#include "Common/Ads/MediationAdsService.h"
#include "Scripts/App/ITessalineApplication.h"

namespace Korvashane::Tessaline::App {

class TessalineApplication : public ITessalineApplication {
public:
    static constexpr std::int32_t FullscreenAdIntervalSeconds = 60;
    static constexpr std::int32_t FullscreenAdTimeLimitSeconds = 25;

    void OnCreate() override;
    // Disposes the ad-revenue tracking model, and nothing else.
    void OnDestroy() override;

    std::shared_ptr<Analytics::IGameAnalyticsService> GetGameAnalyticsService() override { return _gameAnalyticsService; }
    std::shared_ptr<Analytics::IAnalyticsService> GetAttributionService() override { return _attributionService; }
    std::shared_ptr<Analytics::IAnalyticsService> GetSocialService() override { return _socialService; }
    std::shared_ptr<Analytics::IAnalyticsService> GetCloudAnalyticsService() override { return _cloudAnalyticsService; }
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> GetAdRevenueTrackingModel() override {
        return _adRevenueTrackingModel;
    }
    std::shared_ptr<Ads::IAdsGateway> GetAdsGateway() override { return _adsGateway; }
    std::shared_ptr<Services::IAudioService> GetAudioService() override { return _audioService; }
    std::shared_ptr<Services::IVibrationService> GetVibrationService() override { return _vibrationService; }
    std::shared_ptr<Vesk::Features::Games::IGamesService> GetGamesService() override;
    std::shared_ptr<Vesk::Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService() override;
    std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() override;
    std::shared_ptr<Vesk::Features::Users::IUsersService> GetUsersService() override;
    std::shared_ptr<IApplicationNavigator> GetApplicationNavigator() override { return _applicationNavigator; }

    // The four ad units, banner, interstitial, medium rectangle and rewarded, with the build's ids.
    static std::vector<Common::Ads::Mediation::AdUnit> BuildAdUnits();
    // Every placement the game asks ads for, to the unit that serves it; none to the medium rectangle.
    static Common::Ads::Mediation::PlacementMap BuildPlacementMap(const std::vector<Common::Ads::Mediation::AdUnit>& units);
    static Platform::Ads::AdQualityConfiguration BuildAdQualityConfiguration();

private:
    static void CreateAdsService();

    std::shared_ptr<IApplicationNavigator> _applicationNavigator;
    std::shared_ptr<Analytics::IAnalyticsService> _attributionService;
    std::shared_ptr<Analytics::IAnalyticsService> _cloudAnalyticsService;
    std::shared_ptr<Analytics::IAnalyticsService> _socialService;
    std::shared_ptr<Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<Services::IAudioService> _audioService;
    std::shared_ptr<Services::IVibrationService> _vibrationService;
    std::shared_ptr<Analytics::IGameAnalyticsService> _gameAnalyticsService;
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> _adRevenueTrackingModel;
};

}  // namespace Korvashane::Tessaline::App
