/*
 * Wires the game's services together. OnCreate fills the member pointers that the inline getters
 * return, making the services that others depend on before those that take them as constructor
 * arguments. The reminder service and the ads mediation service are process-wide and reached
 * through their own Instance(), so no member holds them. Ad set-up runs as a chain: the units
 * first, then the placement map drawn from them, then the mediation service that receives both.
 */
#include "Scripts/App/TessalineApplication.h"

#include "Common/Ads/MediationAdsSecrets.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/App/Ads/MediationAdsGateway.h"
#include "Scripts/App/Analytics/AdRevenueTrackingModel.h"
#include "Scripts/App/Analytics/AttributionService.h"
#include "Scripts/App/Analytics/CloudAnalyticsService.h"
#include "Scripts/App/Analytics/GameAnalyticsService.h"
#include "Scripts/App/Analytics/SocialService.h"
#include "Scripts/App/ApplicationNavigator.h"
#include "Scripts/App/Notifications/LocalNotificationsServiceFactory.h"
#include "Scripts/App/Services/AudioService.h"
#include "Scripts/App/Services/VibrationService.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace Korvashane::Tessaline::App {
namespace {

using Common::Ads::Mediation::AdType;
using Common::Ads::Mediation::AdUnit;
using Common::Ads::Mediation::MediationAdsSecrets;
using Common::Ads::Mediation::MediationAdsService;

}  // namespace

// The getters for the member services return null until this has assigned them.
void TessalineApplication::OnCreate() {
    _applicationNavigator = std::make_shared<ApplicationNavigator>();
    _attributionService = Analytics::AttributionService::Create();
    _cloudAnalyticsService = Analytics::CloudAnalyticsService::Create();
    _socialService = Analytics::SocialService::Create();
    _adsGateway = std::make_shared<Ads::MediationAdsGateway>();
    // Throws when the audio resource is missing or malformed; nothing here catches that, so the
    // services after it would not be built.
    _audioService = Services::AudioService::Create();
    _vibrationService = std::make_shared<Services::VibrationService>();
    // Takes the three analytics services by pointer, so they must be assigned above; moved
    // earlier, this would be handed nulls.
    _gameAnalyticsService =
        std::make_shared<Analytics::GameAnalyticsService>(_cloudAnalyticsService, _socialService, _attributionService);
    // Needs the ads gateway as well as two of the analytics services, hence its place after all of
    // them.
    _adRevenueTrackingModel =
        std::make_shared<Analytics::AdRevenueTrackingModel>(_adsGateway, _cloudAnalyticsService, _attributionService);
    Notifications::LocalNotificationsServiceFactory::Create();
    CreateAdsService();
}

void TessalineApplication::OnDestroy() {
    // The model is null if OnCreate never ran or stopped before making it.
    if (_adRevenueTrackingModel) _adRevenueTrackingModel->Dispose();
}

// The order is a contract: BuildPlacementMap picks units by position, so a new unit belongs at the
// end.
std::vector<AdUnit> TessalineApplication::BuildAdUnits() {
    return {AdUnit(MediationAdsSecrets::BannerUnitId(), AdType::Banner),
            AdUnit(MediationAdsSecrets::InterstitialUnitId(), AdType::Interstitial),
            AdUnit(MediationAdsSecrets::MrecUnitId(), AdType::Mrec),
            AdUnit(MediationAdsSecrets::RewardedUnitId(), AdType::Rewarded)};
}

Common::Ads::Mediation::PlacementMap TessalineApplication::BuildPlacementMap(const std::vector<AdUnit>& units) {
    // Positions follow BuildAdUnits: 0 banner, 1 interstitial, 3 rewarded; index 2, the medium
    // rectangle, is skipped. The list must hold at least four units, as the indexing is unchecked.
    const auto& banner = units[0].Id();
    const auto& interstitial = units[1].Id();
    const auto& rewarded = units[3].Id();
    using Placement = Ads::AdPlacement;
    // Twelve placements share three units: one on the banner, three on the interstitial and eight
    // on the rewarded unit. A new placement needs its own row here to be registered.
    return {
        {Placement::BannerAd::Game, banner},
        {Placement::InterstitialAd::LevelComplete, interstitial},
        {Placement::InterstitialAd::LevelRestart, interstitial},
        {Placement::InterstitialAd::LevelStart, interstitial},
        {Placement::RewardedAd::AddBottleUse, rewarded},
        {Placement::RewardedAd::ChestOpen, rewarded},
        {Placement::RewardedAd::GiftTake, rewarded},
        {Placement::RewardedAd::UndoHintsReplenish, rewarded},
        {Placement::RewardedAd::DailySpinRewarded, rewarded},
        {Placement::RewardedAd::ShopCoinsAdRewarded, rewarded},
        {Placement::RewardedAd::LightbulbHintUse, rewarded},
        {Placement::RewardedAd::LevelCompleteCoinsAdReward, rewarded},
    };
}

Platform::Ads::AdQualityConfiguration TessalineApplication::BuildAdQualityConfiguration() {
    Platform::Ads::AdQualityConfiguration configuration;
    configuration.AndroidApiKey = MediationAdsSecrets::AdQualityApiKey();
    configuration.IsMuted = false;
    // The general fullscreen limit is 25 seconds, from the class constant; the two limits for
    // single formats are set to zero.
    configuration.FullscreenAdTimeLimitSeconds = FullscreenAdTimeLimitSeconds;
    configuration.InterstitialTimeLimitSeconds = 0;
    configuration.RewardedTimeLimitSeconds = 0;
    return configuration;
}

void TessalineApplication::CreateAdsService() {
    // One list feeds both the map and the mediation service, so the placements refer to the same
    // unit ids the service was created with.
    const auto units = BuildAdUnits();
    const auto placements = BuildPlacementMap(units);
    MediationAdsService::Create(MediationAdsSecrets::SdkKey(), BuildAdQualityConfiguration(), units);
    // Instance() is used only after Create() above; placements and the interval of 60 seconds are
    // set on that one service.
    MediationAdsService::Instance()->RegisterPlacements(placements);
    MediationAdsService::Instance()->SetFullscreenAdInterval(FullscreenAdIntervalSeconds);
}

std::shared_ptr<Vesk::Features::Games::IGamesService> TessalineApplication::GetGamesService() {
    // The backend root must exist by the time this is called, since the result of GetInstance() is
    // dereferenced at once; the three getters below rely on the same.
    return Vesk::VeskApplication::GetInstance()->GetGamesService();
}

std::shared_ptr<Vesk::Features::DailyChallenges::IDailyChallengesService>
TessalineApplication::GetDailyChallengesService() {
    return Vesk::VeskApplication::GetInstance()->GetDailyChallengesService();
}

std::shared_ptr<Vesk::Features::Authorization::IAuthorizationService> TessalineApplication::GetAuthorizationService() {
    return Vesk::VeskApplication::GetInstance()->GetAuthorizationService();
}

std::shared_ptr<Vesk::Features::Users::IUsersService> TessalineApplication::GetUsersService() {
    return Vesk::VeskApplication::GetInstance()->GetUsersService();
}

}  // namespace Korvashane::Tessaline::App
