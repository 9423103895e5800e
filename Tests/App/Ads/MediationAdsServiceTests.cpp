/*
 * Tests the ad service directly against the simulated SDK: initialization, reloading with growing
 * delays, the interval between full-screen ads, the choice between the ordinary and the preferred
 * unit, and the threads on which events arrive. StartService creates the service, and its
 * initialization result ends up in the fixture's initialized. Tests change the network with
 * Configure, let time pass, and compare the service's answers with the SDK's own counters. SDK
 * callbacks come in on another thread and are queued for the main thread, so an effect shows only
 * after a frame has run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Common/Ads/MediationAdsService.h"
#include "Platform/Core/MainThread.h"
#include "Tests/Support/AdsTestBed.h"

namespace {

using namespace Korvashane::Common::Ads::Mediation;
using TestSupport::AdsTestBed;

class MediationAdsServiceTest : public AdsTestBed {
protected:
    // The moments at which the SDK was asked to load a unit, over `seconds` of real time.
    std::vector<double> LoadTimes(const std::string& unitId, double seconds) {
        std::vector<double> times;
        int seen = Sdk().LoadRequestCount(unitId);
        for (double t = 0; t < seconds; t += 0.25) {
            Pass(0.25);
            int now = Sdk().LoadRequestCount(unitId);
            for (; seen < now; ++seen)
                times.push_back(Platform::Time::RealtimeSinceStartup());
        }
        return times;
    }
};

TEST_F(MediationAdsServiceTest, InitializeCompletesWithTheSdkFlagAndLoadsEveryUnit) {
    auto service = StartService();
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_TRUE(initialized.Result());
    EXPECT_TRUE(Sdk().IsInterstitialReady(Secrets::InterstitialUnitId()));
    EXPECT_TRUE(Sdk().IsInterstitialReady(Secrets::PreferredInterstitialUnitId()));
    EXPECT_TRUE(Sdk().IsRewardedAdReady(Secrets::RewardedUnitId()));
    EXPECT_EQ(Sdk().InitializedUnitIds().size(), 6u);
    EXPECT_EQ(service->InstanceId().size(), 36u);
    // The uptime is in milliseconds: about two seconds pass while the service starts.
    EXPECT_NEAR(static_cast<double>(service->SessionUptime()), 2000.0, 1.0);
}

TEST_F(MediationAdsServiceTest, AFailedSdkStartCompletesWithFalseAndNoAdOpens) {
    Configure([](auto& s) { s.InitializationSucceeds = false; });
    auto service = StartService();
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_FALSE(initialized.Result());
    // Goes past the first minute, so that the interstitial is refused because of the failed start
    // and not because of the opening wait.
    Pass(61);
    EXPECT_FALSE(service->OpenInterstitialAd("inter_level_start"));
    EXPECT_FALSE(service->OpenRewardedAd("reward_gift_take"));
    EXPECT_EQ(Sdk().LoadRequestCount(Secrets::InterstitialUnitId()), 0);
}

TEST_F(MediationAdsServiceTest, FailedLoadsBackOffToSixtyFourSecondsAndTheirCountResetsOnSuccess) {
    Configure([](auto& s) {
        s.FillRate = 0;
        s.LoadDelaySeconds = 0;
    });
    auto service = StartService(false);
    ASSERT_EQ(Sdk().LoadRequestCount(Secrets::InterstitialUnitId()), 1);
    // LoadTimes sees only requests made after it is called, so the first one, already counted
    // above, is put in front by hand. Without it the first wait of 2 seconds would be missing.
    const double firstLoad = network.InitializationDelaySeconds;
    // The seven waits add up to 190 seconds, or about 192 with the frame that each one costs, so
    // 260 seconds leave room for all of them.
    auto times = LoadTimes(Secrets::InterstitialUnitId(), 260);
    times.insert(times.begin(), firstLoad);
    std::vector<double> waits;
    for (std::size_t i = 1; i < times.size(); ++i)
        waits.push_back(times[i] - times[i - 1]);
    ASSERT_GE(waits.size(), 7u);
    // Each wait starts when the failure reaches the main thread, a frame after the request.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(waits[i], expected[i] + 0.25, 0.3) << "wait " << i;
    // One retry per unit: the preferred unit rides along without being asked twice.
    EXPECT_EQ(Sdk().LoadRequestCount(Secrets::PreferredInterstitialUnitId()),
              Sdk().LoadRequestCount(Secrets::InterstitialUnitId()));

    // The failure count belongs to the ordinary unit; it is this count that sets the delay, and a
    // successful load puts it back to zero.
    AdUnit unit(Secrets::InterstitialUnitId(), AdType::Interstitial);
    EXPECT_GE(service->LoadingAttempts(unit), 7);
    Configure([](auto& s) { s.FillRate = 1; });
    // The longest wait is 64 seconds, so within 65 a retry must come, whatever point of the wait
    // the test has reached.
    Pass(65);
    EXPECT_EQ(service->LoadingAttempts(unit), 0);
    EXPECT_TRUE(Sdk().IsInterstitialReady(Secrets::InterstitialUnitId()));
}

TEST_F(MediationAdsServiceTest, RetryDelayDoublesFromTwoSecondsAndStopsAtSixtyFour) {
    // The delay is two to the power of the attempts, capped at 64: 5 attempts give 32, and 6 or
    // more give 64. The largest int makes sure that the cap takes effect before the doubling can
    // overflow.
    const std::pair<int, double> cases[] = {{1, 2}, {2, 4}, {5, 32}, {6, 64}, {7, 64}, {INT32_MAX, 64}};
    for (auto [attempts, seconds] : cases)
        EXPECT_EQ(MediationAdsService::RetryDelaySeconds(attempts), seconds);
}

TEST_F(MediationAdsServiceTest, InterstitialsWaitOutTheIntervalAndADisplayFailureFreesIt) {
    auto service = StartService();
    EXPECT_FALSE(service->IsAdAvailable(AdType::Interstitial, "inter_level_start"));  // the first minute
    EXPECT_TRUE(service->IsAdAvailable(AdType::Rewarded, "reward_gift_take"));

    Pass(59);
    ASSERT_TRUE(service->IsAdAvailable(AdType::Interstitial, "inter_level_start"));
    ASSERT_TRUE(service->OpenInterstitialAd("inter_level_start"));
    const double openedAt = Platform::Time::RealtimeSinceStartup();
    Pass(network.InterstitialSeconds + network.LoadDelaySeconds + 1);
    // A new ad is loaded again, so the refusal on the next line comes from the interval and not
    // from an empty unit.
    EXPECT_TRUE(Sdk().IsInterstitialReady(Secrets::InterstitialUnitId()));
    EXPECT_FALSE(service->IsAdAvailable(AdType::Interstitial, "inter_level_start"));

    // A rewarded ad that fails to show gives the interval back at once.
    Configure([](auto& s) { s.DisplayFailure = true; });
    // Rewarded ads do not wait for the interval, so this one opens while interstitials are still
    // held back. They stay held back until the failure reaches the main thread, one step later.
    // The comparison with openedAt + 60 proves that the interval was given back and had not simply
    // run out.
    ASSERT_TRUE(service->OpenRewardedAd("reward_gift_take"));
    EXPECT_FALSE(service->IsAdAvailable(AdType::Interstitial, "inter_level_start"));
    Pass(0.25);
    EXPECT_LT(Platform::Time::RealtimeSinceStartup(), openedAt + 60);
    EXPECT_TRUE(service->IsAdAvailable(AdType::Interstitial, "inter_level_start"));
}

TEST_F(MediationAdsServiceTest, APlacementNotInTheMapIsTakenAsAUnitIdAndASwitchedOffOneIsUnavailable) {
    auto service = StartService();
    EXPECT_EQ(service->GetAdUnitId("inter_level_start"), Secrets::InterstitialUnitId());
    // An unknown name passes through unchanged. As a rewarded unit it has no loaded ad and so is
    // unavailable, whereas opening a banner does not ask for a loaded ad first.
    EXPECT_EQ(service->GetAdUnitId("no_such_placement"), "no_such_placement");
    EXPECT_FALSE(service->IsAdAvailable(AdType::Rewarded, "no_such_placement"));
    EXPECT_TRUE(service->OpenBannerAd("no_such_placement"));

    service->SetPlacementsActive({{"banner_game", false}, {"reward_gift_take", false}});
    EXPECT_FALSE(service->IsAdAvailable(AdType::Banner, "banner_game"));
    EXPECT_FALSE(service->OpenRewardedAd("reward_gift_take"));
    // A placement that the list above does not name stays switched on.
    EXPECT_TRUE(service->IsAdAvailable(AdType::Banner, "banner_other"));
}

TEST_F(MediationAdsServiceTest, RegisteringAPlacementOfAnUnknownUnitThrowsAndASecondCreateIsRefused) {
    auto service = StartService(false);
    EXPECT_THROW(
        {
            try {
                service->RegisterPlacements({{"inter_level_start", "ffffffffffffffff"}});
            } catch (const Platform::Exception& e) {
                EXPECT_STREQ(e.what(), "Ad unit is not exists!");
                // The inner catch checks the message and throws again, because EXPECT_THROW looks
                // only at the exception's type and needs to see it leave the block.
                throw;
            }
        },
        Platform::Exception);
    EXPECT_EQ(service->GetAdUnitId("inter_level_start"), "ffffffffffffffff");  // the map stays registered
    try {
        MediationAdsService::Create("key", {}, {});
        // Reached only if Create did not throw, in which case the catch below would never run and
        // the test would pass without checking anything.
        ADD_FAILURE() << "a second service was created";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "MediationAdsService is already created.");
    }
}

TEST_F(MediationAdsServiceTest, ThePreferredUnitIsShownWhenReadyAndTheShowIsReportedToAttribution) {
    auto service = StartService();
    // Both units are loaded at this point, so the choice of the preferred one is a real preference
    // and not a fallback.
    ASSERT_TRUE(service->OpenRewardedAd("reward_gift_take"));
    EXPECT_EQ(Sdk().CurrentAd()->UnitId, Secrets::PreferredRewardedUnitId());
    Sdk().CompleteShownAd();
    Pass(0.25);
    auto events = Platform::Analytics::AnalyticsRecorder::Instance().EventsOf("attribution");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "high_ecpm_rewarded_show");
    // The report carries the placement map: each parameter's name is a placement and its value the
    // unit behind it.
    ASSERT_EQ(events[0].Parameters.size(), 4u);
    EXPECT_EQ(events[0].Parameters[0].first, "banner_game");  // in the order registered
    EXPECT_EQ(std::get<std::string>(events[0].Parameters[1].second), Secrets::InterstitialUnitId());

    // While the preferred unit reloads, the ordinary one serves.
    Pass(0.25);
    // Only about half a second has passed since the show, less than the reload needs. If
    // LoadDelaySeconds were made very short, this precondition would fail first.
    ASSERT_FALSE(Sdk().IsRewardedAdReady(Secrets::PreferredRewardedUnitId()));
    ASSERT_TRUE(service->OpenRewardedAd("reward_gift_take"));
    EXPECT_EQ(Sdk().CurrentAd()->UnitId, Secrets::RewardedUnitId());
    EXPECT_EQ(Platform::Analytics::AnalyticsRecorder::Instance().EventsOf("attribution").back().Name,
              "default_ecpm_rewarded_show");
}

TEST_F(MediationAdsServiceTest, NoAdIsShownWhenOnlyThePreferredUnitIsReady) {
    using Network = Platform::Ads::MediationSdk;
    // Member pointers let one loop run the same steps for both formats, although the SDK and the
    // service have a separate method for each.
    const struct {
        AdType type;
        const char* placement;
        std::string unit, preferred;
        void (Network::*show)(const std::string&);
        bool (Network::*ready)(const std::string&) const;
        bool (MediationAdsService::*open)(const std::string&);
    } cases[] = {
        {AdType::Interstitial, "inter_level_start", Secrets::InterstitialUnitId(), Secrets::PreferredInterstitialUnitId(),
         &Network::ShowInterstitial, &Network::IsInterstitialReady, &MediationAdsService::OpenInterstitialAd},
        {AdType::Rewarded, "reward_gift_take", Secrets::RewardedUnitId(), Secrets::PreferredRewardedUnitId(),
         &Network::ShowRewardedAd, &Network::IsRewardedAdReady, &MediationAdsService::OpenRewardedAd},
    };
    auto service = StartService();
    Pass(59);
    // The ordinary unit's ad is used up and its reload finds nothing; the preferred unit stays ready.
    Configure([](auto& s) { s.FillRate = 0; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        (Sdk().*c.show)(c.unit);
        Pass(0.25);
        Sdk().CompleteShownAd();
        Pass(network.LoadDelaySeconds + 1);
        ASSERT_FALSE((Sdk().*c.ready)(c.unit));
        ASSERT_TRUE((Sdk().*c.ready)(c.preferred));
        // A running timer would refuse the interstitial as well and hide the reason this test is
        // about.
        ASSERT_FALSE(service->IsFullscreenAdTimerActive());
        Platform::Analytics::AnalyticsRecorder::Instance().Clear();

        EXPECT_FALSE(service->IsAdAvailable(c.type, c.placement));
        // The service decides by the ordinary unit whether an ad is available; the preferred unit
        // can take its place but cannot serve alone.
        EXPECT_FALSE(((*service).*c.open)(c.placement));
        Pass(0.25);
        EXPECT_FALSE(Sdk().CurrentAd().has_value());
        EXPECT_TRUE(Platform::Analytics::AnalyticsRecorder::Instance().EventsOf("attribution").empty());
        EXPECT_FALSE(service->IsFullscreenAdTimerActive()) << "nothing shown holds the next ad back";
    }
}

TEST_F(MediationAdsServiceTest, SdkCallbacksArriveOnTheirOwnThreadAndReachSubscribersOnTheMainThread) {
    auto service = StartService();
    // Starts as true so that the test also fails if the callback never runs. It is atomic because
    // the SDK's thread writes it.
    std::atomic<bool> sdkOnMain{true};
    auto raw = Sdk().Rewarded.Displayed.Add([&](const std::string&, const Platform::Ads::AdInfo&) {
        sdkOnMain = Platform::MainThread::IsCurrent();
    });
    std::vector<bool> subscriberOnMain;
    auto shown = service->RewardedAdEventsEmitter()->OnRewardedVideoShown(
        [&] { subscriberOnMain.push_back(Platform::MainThread::IsCurrent()); });
    ASSERT_TRUE(service->OpenRewardedAd("reward_gift_take"));
    Sdk().WaitForCallbacks();
    EXPECT_FALSE(sdkOnMain);
    EXPECT_TRUE(subscriberOnMain.empty());  // not until the main thread drains its queue
    // Runs one frame without moving time, which is enough to drain the main thread's queue.
    Frame(0);
    EXPECT_EQ(subscriberOnMain, std::vector<bool>{true});
    // The handler holds a reference to sdkOnMain, so it is removed before that variable goes out
    // of scope.
    raw.Disconnect();
}

TEST_F(MediationAdsServiceTest, AnAdBlockedByTheQualitySdkIsLoadedAgain) {
    auto service = StartService();
    int before = Sdk().LoadRequestCount(Secrets::RewardedUnitId());
    Quality().ReportBlocked(Secrets::RewardedUnitId(), "REWARDED");
    Quality().ReportBlocked(Secrets::MrecUnitId(), "MREC");  // only warned about
    Settle();
    // Exactly one more request: the blocked rewarded unit is asked for again once, and the blocked
    // MREC does not add to it.
    EXPECT_EQ(Sdk().LoadRequestCount(Secrets::RewardedUnitId()), before + 1);
    auto watched = Quality().Watched();
    EXPECT_EQ(watched.size(), 6u);  // four units and the two preferred ones
}

TEST_F(MediationAdsServiceTest, AdEventHandlersCanComeAndGoOnOtherThreadsWhileItRaises) {
    AdEvent<int> event;
    std::atomic<int> calls{0};
    // This handler stays for the whole test and has to be called once per Raise, however the list
    // changes around it.
    auto keep = event.Add([&](int) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Four threads add and remove 500 handlers each while the main thread raises. A lost
            // or doubled call shows up in calls, and a handler that was not removed shows up in
            // Count.
            for (int i = 0; i < 500; ++i) {
                auto connection = event.Add([](int) {});
                connection.Disconnect();
            }
        });
    for (int i = 0; i < 2000; ++i)
        event.Raise(i);
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(calls, 2000);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
