/*
 * Starts the application the way the executable does, through the launcher scene, and checks what
 * it builds, hands out and leaves behind when destroyed. Launch loads build index 0 and steps a
 * frame, after which the application instance exists and the scene at index 1 is active. The
 * services checked are process-wide or live on persistent objects, so the fixture resets several
 * of them around each test. Tests that look at analytics read the events from AnalyticsRecorder,
 * and clear it after the sinks have started so that start-up events are not counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "Common/Ads/MediationAdsSecrets.h"
#include "Common/Ads/MediationAdsService.h"
#include "Engine/Scripts/KvApplication.h"
#include "Platform/Ads/AdQualitySdk.h"
#include "Platform/Ads/MediationSdk.h"
#include "Platform/Core/Application.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IAdRevenueTrackingModel.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/App/Launcher.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/App/TessalineApplication.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/FakeVeskApplication.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace AppTests {
namespace {

using Korvashane::Common::Ads::Mediation::MediationAdsSecrets;
using Korvashane::Common::Ads::Mediation::MediationAdsService;
using Korvashane::Tessaline::App::Launcher;
using Korvashane::Tessaline::App::TessalineApplication;
using Korvashane::Tessaline::App::Notifications::LocalNotificationsService;

// The first scene as the executable has it, with a plain scene at build index 1.
class TessalineApplicationTests : public NotificationsTests::NotificationsFixture {
protected:
    void SetUp() override {
        NotificationsFixture::SetUp();
        LocalNotificationsService::ResetInstance();
        Platform::SceneRegistry::Register(Launcher::SceneName, &Launcher::Build);
        Platform::SceneRegistry::Register("TestGame", [](Platform::Scene) { Platform::GameObject::Create("Board"); });
        // The order is what matters: index 0 is the scene Launch loads and index 1 is the one the
        // launcher opens. The "Board" object exists so a test can tell that the second scene was
        // really built.
        Platform::SceneRegistry::SetBuildList({Launcher::SceneName, "TestGame"});
    }
    void TearDown() override {
        // The launcher sets the frame rate to 60 and the setting is global, so it is put back to
        // -1 for later tests.
        Platform::Application::SetTargetFrameRate(-1);
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        LocalNotificationsService::ResetInstance();
        NotificationsFixture::TearDown();
    }
    // Gives null when there is no application instance or it is of another type, which is why most
    // tests assert on the result before using it.
    std::shared_ptr<TessalineApplication> Launch() {
        Platform::SceneLoader::LoadScene(0);
        Frame();
        return std::dynamic_pointer_cast<TessalineApplication>(Korvashane::Engine::KvApplication::Instance());
    }
    // Lists the root objects of the scene that holds the application's handler object. The
    // application must have been launched, because the handler is dereferenced without a check.
    static std::vector<std::string> PersistentObjects() {
        std::vector<std::string> names;
        for (const auto& root : Korvashane::Engine::KvApplication::Handler()->GetGameObject().GetScene().RootObjects())
            names.push_back(root->Name());
        return names;
    }
};

TEST_F(TessalineApplicationTests, TheLauncherSetsTheFrameRateCreatesTheApplicationAndOpensBuildIndexOne) {
    // Starting from -1 makes the 60 read below the launcher's own doing and not a leftover.
    Platform::Application::SetTargetFrameRate(-1);
    auto app = Launch();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::SceneLoader::GetActiveScene().Name(), "TestGame");
    EXPECT_EQ(Platform::GameObject::Find(Launcher::SceneName), nullptr) << "the first scene is replaced";
    EXPECT_NE(Platform::GameObject::Find("Board"), nullptr);
    // A second Initialize must throw. ADD_FAILURE is reached only when nothing is thrown, and an
    // exception of another type would leave the test body and be reported by the test framework.
    try {
        Korvashane::Engine::KvApplication::Initialize<TessalineApplication>();
        ADD_FAILURE() << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Application is already initialized!");
    }
}

TEST_F(TessalineApplicationTests, EveryServiceIsBuiltOnceInOrderAndHandedOutAsBuilt) {
    auto app = Launch();
    ASSERT_NE(app, nullptr);
    // The long-lived engine objects, in the order they were made.
    auto names = PersistentObjects();
    std::vector<std::string> order;
    for (const char* name : {"AttributionService", "CloudAnalyticsService", "SocialService", MediationAdsService::ObjectName})
        if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"AttributionService", "CloudAnalyticsService", "SocialService",
                                               MediationAdsService::ObjectName}));

    EXPECT_NE(app->GetApplicationNavigator(), nullptr);
    // Each getter is called twice and the two pointers compared, so one that built a new object on
    // every call would fail here.
    EXPECT_EQ(app->GetAdsGateway(), app->GetAdsGateway());
    EXPECT_EQ(app->GetAudioService(), app->GetAudioService());
    EXPECT_EQ(app->GetVibrationService(), app->GetVibrationService());
    EXPECT_EQ(app->GetGameAnalyticsService(), app->GetGameAnalyticsService());
    EXPECT_EQ(app->GetAdRevenueTrackingModel(), app->GetAdRevenueTrackingModel());
    EXPECT_EQ(app->GetApplicationNavigator(), app->GetApplicationNavigator());
    std::vector<void*> sinks{app->GetAttributionService().get(), app->GetCloudAnalyticsService().get(),
                             app->GetSocialService().get()};
    EXPECT_TRUE(std::none_of(sinks.begin(), sinks.end(), [](void* p) { return p == nullptr; }));
    // std::unique only finds equal neighbours, so the addresses are sorted first. It returns the
    // end of the range only if no address occurs twice.
    std::sort(sinks.begin(), sinks.end());
    EXPECT_EQ(std::unique(sinks.begin(), sinks.end()), sinks.end()) << "three different sinks";
    EXPECT_NE(LocalNotificationsService::Instance(), nullptr);
    // Launching creates the notifications service but must not initialize it.
    EXPECT_FALSE(LocalNotificationsService::Instance()->Initiailzed());
}

// The placement names reach analytics and the ad network as they are, so each is spelt out
// here, in the order the map is registered (the attribution events carry the map in that order).
TEST_F(TessalineApplicationTests, TheAdsServiceKnowsEveryPlacementByItsNameAndUnit) {
    Launch();
    auto ads = MediationAdsService::Instance();
    ASSERT_NE(ads, nullptr);
    using Placement = Korvashane::Tessaline::App::Ads::AdPlacement;
    // The unit ids are read from the same source the application uses. Three units serve twelve
    // placements: one banner, three interstitials and eight rewarded.
    const auto banner = MediationAdsSecrets::BannerUnitId();
    const auto interstitial = MediationAdsSecrets::InterstitialUnitId();
    const auto rewarded = MediationAdsSecrets::RewardedUnitId();
    const struct {
        const char* constant;
        const char* name;
        std::string unit;
    } expected[] = {
        {Placement::BannerAd::Game, "banner_game", banner},
        {Placement::InterstitialAd::LevelComplete, "inter_level_complete", interstitial},
        {Placement::InterstitialAd::LevelRestart, "inter_level_restart", interstitial},
        {Placement::InterstitialAd::LevelStart, "inter_level_start", interstitial},
        {Placement::RewardedAd::AddBottleUse, "reward_add_bottle_use", rewarded},
        {Placement::RewardedAd::ChestOpen, "reward_chest_open", rewarded},
        {Placement::RewardedAd::GiftTake, "reward_gift_take", rewarded},
        {Placement::RewardedAd::UndoHintsReplenish, "reward_undo_hints_replenish", rewarded},
        {Placement::RewardedAd::DailySpinRewarded, "reward_daily_spin", rewarded},
        {Placement::RewardedAd::ShopCoinsAdRewarded, "reward_shop_coins", rewarded},
        {Placement::RewardedAd::LightbulbHintUse, "reward_lightbulb_use", rewarded},
        {Placement::RewardedAd::LevelCompleteCoinsAdReward, "reward_level_complete_coins", rewarded},
    };
    const auto placements = TessalineApplication::BuildPlacementMap(TessalineApplication::BuildAdUnits());
    // Has to be an ASSERT: the loop indexes the expected rows by position and would run past them
    // if the map were longer.
    ASSERT_EQ(placements.size(), std::size(expected));
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(e.constant, e.name);
        EXPECT_EQ(placements[i], std::make_pair(std::string(e.name), e.unit));
        // The comparison above covers a freshly built map; this one asks the running service, so
        // it also shows that the launch registered the same pairs.
        EXPECT_EQ(ads->GetAdUnitId(e.name), e.unit);
    }
}

TEST_F(TessalineApplicationTests, AGameEventReachesTheCloudThenTheSocialThenTheAttributionSink) {
    auto app = Launch();
    ASSERT_NE(app, nullptr);
    auto& recorder = Platform::Analytics::AnalyticsRecorder::Instance();
    recorder.SetFileOutput(false);
    // All three starts are begun before any frame is stepped, and the tasks are kept so their
    // outcome can be polled.
    std::vector<Platform::Async::Task<>> starts;
    for (const auto& sink : {app->GetCloudAnalyticsService(), app->GetSocialService(), app->GetAttributionService()})
        starts.push_back(sink->Initialize());
    auto started = [&] {
        return std::all_of(starts.begin(), starts.end(), [](const auto& t) { return t.IsCompletedSuccessfully(); });
    };
    // At most 240 frames of 0.05 seconds, which is 12 seconds of game time. A start that fails
    // never counts as started, so the loop runs out and the assertion after it reports the
    // failure.
    for (int i = 0; i < 240 && !started(); ++i)
        Frame(0.05);
    ASSERT_TRUE(started());
    // Drops whatever the sinks recorded while starting, leaving only the events of the one call
    // below.
    recorder.Clear();
    app->GetGameAnalyticsService()->TrackLevelStart(0);
    std::vector<std::string> sinks;
    for (const auto& event : recorder.Events()) {
        EXPECT_EQ(event.Name, "level_start");
        sinks.push_back(event.Sink);
    }
    // One event per sink, in sending order. A missing sink, a repeated one or a changed order all
    // make the lists differ.
    EXPECT_EQ(sinks, (std::vector<std::string>{"cloud_analytics", "social", "attribution"}));
}

// Swaps the backend root under a running application. A getter that kept its first answer would
// still return the service of the first fake after the swap.
TEST_F(TessalineApplicationTests, TheBackendGettersAskTheBackendRootOnEveryCall) {
    auto app = Launch();
    auto first = std::make_shared<TestSupport::FakeVeskApplication>();
    auto second = std::make_shared<TestSupport::FakeVeskApplication>();
    Korvashane::Vesk::VeskApplication::SetInstanceForTests(first);
    EXPECT_EQ(app->GetAuthorizationService(), first->authorization);
    Korvashane::Vesk::VeskApplication::SetInstanceForTests(second);
    EXPECT_EQ(app->GetAuthorizationService(), second->authorization);
    EXPECT_EQ(app->GetUsersService(), second->users);
    EXPECT_EQ(app->GetGamesService(), second->games);
    EXPECT_EQ(app->GetDailyChallengesService(), second->dailyChallenges);
}

// The end of the run: only the revenue tracking lets go of what it listens to; the gateway, the
// sinks and the other long-lived objects go on working to the last frame.
TEST_F(TessalineApplicationTests, OnDestroyDisposesTheAdRevenueTrackingModelAndNothingElse) {
    auto app = Launch();
    ASSERT_NE(app, nullptr);
    auto& recorder = Platform::Analytics::AnalyticsRecorder::Instance();
    recorder.SetFileOutput(false);
    auto cloud = app->GetCloudAnalyticsService();
    auto adsStart = app->GetAdsGateway()->Initiailze();
    auto cloudStart = cloud->Initialize();
    // The loop stops on completion of any kind, failure included, and the assertion after it then
    // demands success. Both ad SDKs are given the chance to deliver their callbacks before each
    // frame, because the gateway's start depends on them.
    for (int i = 0; i < 240 && !(adsStart.IsCompleted() && cloudStart.IsCompleted()); ++i) {
        Platform::Ads::AdQualitySdk::Instance().WaitForCallbacks();
        Platform::Ads::MediationSdk::Instance().WaitForCallbacks();
        Frame(0.05);
    }
    ASSERT_TRUE(adsStart.IsCompletedSuccessfully() && cloudStart.IsCompletedSuccessfully());
    // From here on, revenue reported by the gateway should also appear as an ad_impression event
    // in the cloud sink.
    app->GetAdRevenueTrackingModel()->Initialize();

    int raised = 0;
    // A listener independent of the tracking model, so the test can tell a silent gateway from a
    // disposed model.
    auto listener = app->GetAdsGateway()->OnAdRevenueReceived(
        [&](const void*, const Korvashane::Common::Ads::Mediation::AdRevenueEventArgs&) { ++raised; });
    // What the mediation network reports for one banner impression.
    auto payRevenue = [&] {
        // Clearing first means impressions() covers the latest payment only, while raised keeps
        // adding up. The two payments therefore give raised 1 then 2, and impressions 1 then 0.
        recorder.Clear();
        Platform::Ads::AdInfo info;
        info.AdUnitIdentifier = MediationAdsSecrets::BannerUnitId();
        info.AdFormat = Platform::Ads::FormatLabel(Platform::Ads::AdFormat::Banner);
        info.NetworkName = Platform::Ads::MediationSdk::NetworkName;
        info.Revenue = 0.01;
        Platform::Ads::MediationSdk::Instance().Banner.RevenuePaid.Invoke(info.AdUnitIdentifier, info);
        Frame();
    };
    auto impressions = [&] {
        std::size_t count = 0;
        // The comparison yields 0 or 1, so adding it counts the matching events.
        for (const auto& event : recorder.EventsOf("cloud_analytics")) count += event.Name == "ad_impression";
        return count;
    };
    payRevenue();
    // The baseline before the host is destroyed: without one counted payment here, the zero
    // impressions later would prove nothing.
    ASSERT_EQ(raised, 1);
    ASSERT_EQ(impressions(), 1u);

    // Destroying the handler's object is what ends the application. The frame after it lets the
    // destruction take effect before the instance is checked.
    Korvashane::Engine::KvApplication::Handler()->GetGameObject().Destroy();
    Frame();
    ASSERT_EQ(Korvashane::Engine::KvApplication::Instance(), nullptr) << "the host is gone";

    payRevenue();
    EXPECT_EQ(raised, 2) << "the gateway still reports revenue";
    EXPECT_EQ(impressions(), 0u) << "the tracking model no longer does";
    cloud->TrackEvent("after_the_host", std::nullopt);
    // The second payment cleared the recorder and left no impression, so the event just tracked is
    // the only one the cloud sink can hold.
    ASSERT_EQ(recorder.EventsOf("cloud_analytics").size(), 1u) << "the cloud sink still sends";
    for (const char* name : {"AttributionService", "CloudAnalyticsService", "SocialService", MediationAdsService::ObjectName})
        EXPECT_NE(Platform::GameObject::Find(name), nullptr) << name;
    EXPECT_NE(MediationAdsService::Instance(), nullptr);
    EXPECT_NE(LocalNotificationsService::Instance(), nullptr);
    // The callback captures a local counter by reference and the gateway outlives this test's
    // host, so it is disconnected before the counter goes out of scope.
    listener.Disconnect();
}

}  // namespace
}  // namespace AppTests
