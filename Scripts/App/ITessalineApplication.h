#pragma once
// The game's application object as the views and scenes see it: the getters of the game's
// long-lived services, and of the backend's services reached afresh on every call.
// Reached by converting KvApplication::Instance().
#include <memory>

#include "Engine/Scripts/IKvApplication.h"
#include "Scripts/App/Services/IAudioService.h"
#include "Scripts/App/Services/IVibrationService.h"

// Declared here only: a caller that uses one of these includes its own header.
namespace Korvashane::Tessaline::App::Ads {
class IAdsGateway;
}
namespace Korvashane::Tessaline::App::Analytics {
class IAnalyticsService;
class IGameAnalyticsService;
class IAdRevenueTrackingModel;
}  // namespace Korvashane::Tessaline::App::Analytics
namespace Korvashane::Vesk::Features::Games {
class IGamesService;
}
namespace Korvashane::Vesk::Features::DailyChallenges {
class IDailyChallengesService;
}
namespace Korvashane::Vesk::Features::Authorization {
class IAuthorizationService;
}
namespace Korvashane::Vesk::Features::Users {
class IUsersService;
}

namespace Korvashane::Tessaline::App {

class IApplicationNavigator;

class ITessalineApplication : public Korvashane::Engine::IKvApplication {
public:
    ~ITessalineApplication() override = default;
    virtual std::shared_ptr<Analytics::IGameAnalyticsService> GetGameAnalyticsService() = 0;
    virtual std::shared_ptr<Analytics::IAnalyticsService> GetAttributionService() = 0;
    virtual std::shared_ptr<Analytics::IAnalyticsService> GetSocialService() = 0;
    virtual std::shared_ptr<Analytics::IAnalyticsService> GetCloudAnalyticsService() = 0;
    virtual std::shared_ptr<Analytics::IAdRevenueTrackingModel> GetAdRevenueTrackingModel() = 0;
    virtual std::shared_ptr<Ads::IAdsGateway> GetAdsGateway() = 0;
    virtual std::shared_ptr<Services::IAudioService> GetAudioService() = 0;
    virtual std::shared_ptr<Services::IVibrationService> GetVibrationService() = 0;
    // The backend's services: asked of the backend root on every call, never cached here.
    virtual std::shared_ptr<Vesk::Features::Games::IGamesService> GetGamesService() = 0;
    virtual std::shared_ptr<Vesk::Features::DailyChallenges::IDailyChallengesService>
    GetDailyChallengesService() = 0;
    virtual std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() = 0;
    virtual std::shared_ptr<Vesk::Features::Users::IUsersService> GetUsersService() = 0;
    virtual std::shared_ptr<IApplicationNavigator> GetApplicationNavigator() = 0;
};

}  // namespace Korvashane::Tessaline::App
