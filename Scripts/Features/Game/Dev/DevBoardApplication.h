/*
 * Lets board code ask for services through the same interface as in a full application. Two
 * getters hand out shared objects made in OnCreate and the others answer an empty pointer, so
 * callers must test what they get before using it.
 */
#pragma once
// The application object of the development board scene: the sound and vibration services
// the views reach through App(); the board builds no other service, so the rest answer none.
#include <memory>

#include "Scripts/App/ITessalineApplication.h"

namespace Korvashane::Tessaline::Features::Game {

class DevBoardApplication : public App::ITessalineApplication {
public:
    void OnCreate() override;
    void OnDestroy() override {}
    // Null until OnCreate has run. DevBoardController tests for null before it plays the win
    // sound.
    std::shared_ptr<App::Services::IAudioService> GetAudioService() override { return _audioService; }
    std::shared_ptr<App::Services::IVibrationService> GetVibrationService() override {
        return _vibrationService;
    }
    std::shared_ptr<App::Analytics::IGameAnalyticsService> GetGameAnalyticsService() override { return {}; }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetAttributionService() override { return {}; }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetSocialService() override { return {}; }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetCloudAnalyticsService() override { return {}; }
    std::shared_ptr<App::Analytics::IAdRevenueTrackingModel> GetAdRevenueTrackingModel() override { return {}; }
    std::shared_ptr<App::Ads::IAdsGateway> GetAdsGateway() override { return {}; }
    std::shared_ptr<Vesk::Features::Games::IGamesService> GetGamesService() override { return {}; }
    std::shared_ptr<Vesk::Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService() override {
        return {};
    }
    std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() override {
        return {};
    }
    std::shared_ptr<Vesk::Features::Users::IUsersService> GetUsersService() override { return {}; }
    // With no navigator, an ask dialog running under this application logs a warning and opens no
    // game.
    std::shared_ptr<App::IApplicationNavigator> GetApplicationNavigator() override { return {}; }

private:
    // Shared ownership: a caller that keeps the pointer keeps the service alive after the
    // application has let it go.
    std::shared_ptr<App::Services::IAudioService> _audioService;
    std::shared_ptr<App::Services::IVibrationService> _vibrationService;
};

}  // namespace Korvashane::Tessaline::Features::Game
