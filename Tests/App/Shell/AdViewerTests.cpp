/*
 * Runs the interstitial and rewarded ad viewers against a fake gateway whose open and close events
 * the tests raise by hand. WatchAd asks the gateway for an ad; the viewer then answers the events
 * by reporting to analytics, storing the close time on the gateway and calling the listener. The
 * interstitial viewer also stops the game clock from open to close, and it refuses to ask when
 * another ad closed too recently. The events name no placement, so the moment a viewer subscribes
 * and the moment it lets go decide whether it takes an ad for its own.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Time.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/Features/Game/Ads/InterstitialAdViewer.h"
#include "Scripts/Features/Game/Ads/RewardedAdViewer.h"
#include "Scripts/Features/Game/Dialogs/ToastScene.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/RecordingGameAnalyticsService.h"

namespace AppTests {
namespace {

using Korvashane::Tessaline::App::Analytics::CustomAdEvent;
using Korvashane::Tessaline::Features::Game::InterstitialAdViewer;
using Korvashane::Tessaline::Features::Game::RewardedAdViewer;
using Korvashane::Tessaline::Features::Game::ToastScene;
using Strings = std::vector<std::string>;

constexpr const char* kInterstitial = "inter_level_complete";
constexpr const char* kRewarded = "reward_add_bottle_use";

class AdViewerTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Real time since start-up, the clock the close times are kept on, starts at 100 s.
        Wait(100);
    }
    // The interval table subtracts up to 90 s from this. Starting at 100 s keeps those close times
    // above 0, the value it uses for never closed.
    float Now() const { return static_cast<float>(Platform::Time::RealtimeSinceStartup()); }
    // The viewer takes the gateway held at this moment, so a test that replaces ads must do so
    // before calling this. The custom pair makes the custom events visible next to the built-in
    // ones.
    std::unique_ptr<InterstitialAdViewer> Interstitial() {
        return std::make_unique<InterstitialAdViewer>(analytics, ads, kInterstitial,
                                                      std::vector<CustomAdEvent>{{"c_open", "c_close", true}});
    }
    std::unique_ptr<RewardedAdViewer> Rewarded() {
        return std::make_unique<RewardedAdViewer>(analytics, ads, kRewarded);
    }

    std::shared_ptr<TestSupport::FakeAdsGateway> ads = std::make_shared<TestSupport::FakeAdsGateway>();
    std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics =
        std::make_shared<TestSupport::RecordingGameAnalyticsService>();
};

TEST_F(AdViewerTests, AWatchedInterstitialStopsTheGameClockUntilItClosesAndThenReportsBack) {
    auto viewer = Interstitial();
    int watched = 0;
    ASSERT_TRUE(viewer->WatchAd([&] { ++watched; }));
    EXPECT_EQ(ads->requests, Strings{"inter inter_level_complete"});

    ads->OpenInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // The time scale is 0 here, yet real time runs on. The stored close time must therefore be 12
    // s after the opening, not the opening itself.
    Wait(12);
    ads->CloseInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(ads->InterstitialAdWatchTime(), Now());
    EXPECT_EQ(watched, 1);
    // The order counts: each custom event follows the built-in event it belongs to.
    EXPECT_EQ(analytics->calls, (Strings{"interstitial_ad_open inter_level_complete", "custom c_open",
                                         "interstitial_ad_close inter_level_complete", "custom c_close"}));

    // Unsubscribed by the close: another scene's ad is not this viewer's.
    ads->OpenInterstitial();
    ads->CloseInterstitial();
    EXPECT_EQ(watched, 1);
}

TEST_F(AdViewerTests, AnInterstitialWaitsForTheIntervalsSinceTheLastAds) {
    struct Case {
        const char* name;
        float interstitialClosedAgo, rewardedClosedAgo;  // negative: never closed
        bool shown;
    };
    // The rows bracket the two waits. An interstitial closed 30 s ago blocks and one closed 36 s
    // ago doesn't; after a rewarded ad the wait is longer, with 40 s still blocking and 46 s not.
    const std::vector<Case> cases{
        {"first of the run", -1, -1, true},
        {"interstitial closed 30 s ago", 30, -1, false},
        {"interstitial closed 36 s ago", 36, -1, true},
        {"rewarded closed 40 s ago", -1, 40, false},
        {"rewarded closed 46 s ago", -1, 46, true},
        {"both long ago", 90, 90, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gateway for each row, so that its list of requests starts empty.
        ads = std::make_shared<TestSupport::FakeAdsGateway>();
        ads->SetInterstitialAdWatchTime(c.interstitialClosedAgo < 0 ? 0 : Now() - c.interstitialClosedAgo);
        ads->SetRewardedAdWatchTime(c.rewardedClosedAgo < 0 ? 0 : Now() - c.rewardedClosedAgo);
        auto viewer = Interstitial();
        // A null listener is accepted. When the wait is not over, WatchAd returns false before the
        // gateway is asked, so no request is recorded.
        EXPECT_EQ(viewer->WatchAd(nullptr), c.shown);
        EXPECT_EQ(ads->requests.size(), c.shown ? 1u : 0u);
    }
}

TEST_F(AdViewerTests, AnInterstitialViewerDisposedWhileItsAdIsOpenStillStartsTheClockAgain) {
    auto viewer = Interstitial();
    int watched = 0;
    ASSERT_TRUE(viewer->WatchAd([&] { ++watched; }));
    ads->OpenInterstitial();
    viewer->Dispose();
    viewer.reset();  // the scene that asked is gone as well
    // Dispose must not start the clock itself, because the ad is still open. That is left to the
    // close event.
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // The viewer object no longer exists, so whatever answers this event must not reach back into
    // it.
    ads->CloseInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(ads->InterstitialAdWatchTime(), Now());
    // The clock and the close time are looked after, but the listener and the analytics report are
    // given up with the viewer.
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(analytics->Calls("interstitial_ad_close"), Strings{});
}

TEST_F(AdViewerTests, ARefusedOrFailedInterstitialLeavesTheClockRunningAndTheViewerSubscribedUntilDisposed) {
    ads->interstitialAvailable = false;
    auto viewer = Interstitial();
    int watched = 0;
    EXPECT_FALSE(viewer->WatchAd([&] { ++watched; }));
    // The clock stops when an ad opens, not when one is asked for; otherwise a refused request
    // would leave the game standing still.
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    // The events carry no placement: while subscribed, any interstitial counts as its own.
    ads->OpenInterstitial();
    ads->CloseInterstitial();
    EXPECT_EQ(watched, 1);
    viewer->WatchAd([&] { ++watched; });
    viewer->Dispose();
    // A second Dispose must change nothing, since an owner may call it more than once.
    viewer->Dispose();
    ads->OpenInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 1) << "a disposed viewer with no ad up listens to nothing";
    ads->CloseInterstitial();
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(viewer->WatchAd([&] { ++watched; }));
}

TEST_F(AdViewerTests, ARewardedAdReportsWhetherTheRewardWasEarnedAndLeavesTheClockAlone) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "watched to the end" : "closed early");
        analytics->calls.clear();
        auto viewer = Rewarded();
        std::vector<bool> results;
        ASSERT_TRUE(viewer->WatchAd([&](bool success) { results.push_back(success); }));
        ads->OpenRewarded();
        EXPECT_EQ(Platform::Time::TimeScale(), 1);
        Wait(3);
        ads->CloseRewarded(earned);
        // A watched ad closes a second time without reward: the viewer has let go by then.
        ads->CloseRewarded(false);
        // One result for two closes: the first carries the outcome, and a second entry would tell
        // the listener that an earned reward was not earned.
        EXPECT_EQ(results, std::vector<bool>{earned});
        EXPECT_FLOAT_EQ(ads->RewardedAdWatchTime(), Now());
        EXPECT_EQ(analytics->calls, (Strings{"rewarded_ad_open reward_add_bottle_use",
                                             std::string("rewarded_ad_close reward_add_bottle_use ") +
                                                 (earned ? "true" : "false")}));
        EXPECT_EQ(Platform::Time::TimeScale(), 1);
    }
}

TEST_F(AdViewerTests, ARewardedAdThatFailsToShowLetsGoAtOnce) {
    // Stands for an ad that is available but fails when shown. The request is recorded and false
    // returned, so the viewer has got further than it does when nothing is loaded.
    struct NotShown : TestSupport::FakeAdsGateway {
        bool ShowRewardedAd(const std::string& placement) override {
            requests.push_back("rewarded " + placement);
            return false;
        }
    };
    // Replaced before Rewarded is called, because the viewer is built with the gateway held then.
    ads = std::make_shared<NotShown>();
    auto viewer = Rewarded();
    std::vector<bool> results;
    EXPECT_FALSE(viewer->WatchAd([&](bool success) { results.push_back(success); }));
    // Another scene's rewarded ad closes with its reward: this viewer must not pay for it.
    ads->OpenRewarded();
    ads->CloseRewarded(true);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(analytics->calls.empty());
}

TEST_F(AdViewerTests, NoLoadedRewardedAdShowsTheToastAndNeverCallsTheListener) {
    // The scene has to be registered before the viewer asks for it, or the lookup by its endpoint
    // below could not find it.
    ToastScene::Register();
    ads->rewardedAvailable = false;
    auto viewer = Rewarded();
    bool called = false;
    EXPECT_FALSE(viewer->WatchAd([&](bool) { called = true; }));
    // Opening the toast scene takes some frames, so it is not looked for directly after WatchAd.
    Frames(3);
    EXPECT_TRUE(Platform::SceneLoader::GetSceneByName(ToastScene::Endpoint).IsValid());
    // With nothing loaded the viewer never reaches the gateway's show call, unlike the failed
    // showing in the test before.
    EXPECT_TRUE(ads->Requests("rewarded").empty());
    // Another ad now opens and earns its reward. The viewer holds no subscription, so neither the
    // listener nor analytics hears of it.
    ads->OpenRewarded();
    ads->CloseRewarded(true);
    EXPECT_FALSE(called);
    EXPECT_TRUE(analytics->calls.empty());
}

}  // namespace
}  // namespace AppTests
