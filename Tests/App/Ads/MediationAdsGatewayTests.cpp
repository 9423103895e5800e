/*
 * Drives the game's ad gateway against the simulated mediation SDK and checks what the game sees:
 * open and close events, the overlay on screen, test mode, and the revenue total that outlives a
 * restart. StartGame creates the gateway, starts the service behind it and records the gateway's
 * events in the fixture's members. Tests then show ads and move time on with Pass, since loading,
 * countdowns and event delivery all need time or frames to go by. Restart drops the service and
 * the loaded preferences, so that what is read afterwards has to come from storage.
 */
#include <gtest/gtest.h>

#include "Common/Ads/AdsServiceSharedStorage.h"
#include "Platform/Ads/SimulatedAdOverlay.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/App/Ads/AdsSettings.h"
#include "Scripts/App/Ads/MediationAdsGateway.h"
#include "Tests/Support/AdsTestBed.h"
#include "Tests/Support/LogCapture.h"

namespace {

using namespace Korvashane::Common::Ads::Mediation;
using Korvashane::Tessaline::App::Ads::AdPlacement;
using Korvashane::Tessaline::App::Ads::AdsSettings;
using Korvashane::Tessaline::App::Ads::MediationAdsGateway;

class MediationAdsGatewayTest : public TestSupport::AdsTestBed {
protected:
    // The service has to run before the subscriptions are made, because gateway calls that need it
    // throw while it does not exist. Calling this again after Restart replaces the gateway, but
    // the fixture's lists and counters go on from their old contents.
    void StartGame() {
        gateway = std::make_shared<MediationAdsGateway>();
        StartService();
        connections.push_back(gateway->OnRewardedAdOpen([this] { opens.push_back("rewarded"); }));
        connections.push_back(
            gateway->OnRewardedAdClosed([this](bool success) { rewardedCloses.push_back(success); }));
        connections.push_back(gateway->OnInterstitialAdOpen([this] { opens.push_back("interstitial"); }));
        connections.push_back(gateway->OnInterstitialAdClosed([this] { ++interstitialCloses; }));
    }

    // Restarts the process as far as stored values go.
    void Restart() {
        // The service goes first and Settle lets work already under way finish, so that no late
        // callback from the old run lands in the simulators after they are reset.
        Service::Destroy();
        Settle();
        Sdk().Reset();
        Quality().Reset();
        // Hands the test bed's settings back after the reset, so that what a test chose through
        // Configure holds across the restart.
        Sdk().SetSettings(network);
        Platform::Storage::PreferenceStore::ResetInstance();
    }

    std::shared_ptr<MediationAdsGateway> gateway;
    std::vector<Platform::Connection> connections;
    std::vector<std::string> opens;
    std::vector<bool> rewardedCloses;
    int interstitialCloses = 0;
};

struct RewardedCase {
    const char* name;
    bool displayFailure;
    bool earlyCloseSetting;
    double closeByHandAfter;  // 0: never
    std::vector<std::string> opens;
    std::vector<bool> closes;
};

TEST_F(MediationAdsGatewayTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    // A full watch raises the closed event twice, first with true and then with false, so a
    // listener must pay on the true and not read the later false as a cancelled ad. A display
    // failure raises no open event but still one close with false, which lets a waiting caller go
    // on.
    const RewardedCase cases[] = {
        {"watched to the end", false, false, 0, {"rewarded"}, {true, false}},
        {"closed by the player early", false, false, 3, {"rewarded"}, {false}},
        {"closed early by the simulated viewer", false, true, 0, {"rewarded"}, {false}},
        {"failing to display", true, false, 0, {}, {false}},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opens.clear();
        rewardedCloses.clear();
        // The cases share one running game, so both switches are set each time; otherwise the
        // early close of the third case would carry over into the fourth.
        Configure([&](auto& s) {
            s.DisplayFailure = c.displayFailure;
            s.EarlyClose = c.earlyCloseSetting;
        });
        ASSERT_TRUE(gateway->IsRewardedAdAvailable(AdPlacement::RewardedAd::GiftTake));
        ASSERT_TRUE(gateway->ShowRewardedAd(AdPlacement::RewardedAd::GiftTake));
        // Closing by hand after 3 seconds counts as early only as long as RewardedSeconds is
        // longer than that.
        if (c.closeByHandAfter > 0) {
            Pass(c.closeByHandAfter);
            Sdk().CloseShownAd();
        }
        // Long enough for the ad to play out and for its replacement to load, which the
        // availability check of the next case depends on.
        Pass(network.RewardedSeconds + network.LoadDelaySeconds + 1);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(rewardedCloses, c.closes);
    }
}

TEST_F(MediationAdsGatewayTest, AShownAdIsAFullScreenOverlayThatCountsDownAndCloses) {
    StartGame();
    // Interstitials are held back for the first minute of a session. Starting the service takes
    // about 2 seconds, so 59 more bring the session to about 61.
    Pass(59);
    ASSERT_TRUE(gateway->ShowInterstitialAd(AdPlacement::InterstitialAd::LevelStart));
    Pass(1);
    auto root = Platform::Ads::SimulatedAdOverlay::Root();
    ASSERT_TRUE(root);
    auto card = Platform::GameObject::Find("SimulatedAdOverlay/Fullscreen");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->ActiveInHierarchy());
    auto countdown = Platform::GameObject::Find("SimulatedAdOverlay/Fullscreen/Countdown")
                         ->GetComponent<Platform::UI::Text>();
    // The text depends on the configured InterstitialSeconds: one second of the ad has passed when
    // 4 are left. A different duration in the test bed needs a different number here.
    EXPECT_EQ(countdown->GetText(), "Closes in 4 s");
    Pass(network.InterstitialSeconds);
    EXPECT_FALSE(card->ActiveInHierarchy());
    EXPECT_EQ(opens, std::vector<std::string>{"interstitial"});
    EXPECT_EQ(interstitialCloses, 1);
}

TEST_F(MediationAdsGatewayTest, TheBannerIsALabelledStripThatClosingHides) {
    StartGame();
    EXPECT_TRUE(gateway->ShowBanner(AdPlacement::BannerAd::Game));
    // The overlay follows the gateway's calls a little later, so time has to pass before its
    // objects are looked up or checked.
    Pass(0.25);
    auto strip = Platform::GameObject::Find("SimulatedAdOverlay/Banner");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->ActiveInHierarchy());
    EXPECT_EQ(Platform::GameObject::Find("SimulatedAdOverlay/Banner/Label")
                  ->GetComponent<Platform::UI::Text>()
                  ->GetText(),
              "Simulated banner advertisement");
    gateway->CloseBanner();
    gateway->CloseBanner();  // works whatever the last answer was
    Pass(0.25);
    EXPECT_FALSE(strip->ActiveInHierarchy());
}

TEST_F(MediationAdsGatewayTest, WatchTimesStartAtZeroAndTestModeIsStoredAndAppliedOnlyWhenSet) {
    StartGame();
    EXPECT_EQ(gateway->InterstitialAdWatchTime(), 0.0f);
    EXPECT_EQ(gateway->RewardedAdWatchTime(), 0.0f);
    gateway->SetInterstitialAdWatchTime(123.4f);
    EXPECT_EQ(gateway->InterstitialAdWatchTime(), 123.4f);

    EXPECT_FALSE(gateway->IsTestModeEnabled());
#if defined(TESSALINE_DEVELOPMENT) && TESSALINE_DEVELOPMENT
    EXPECT_TRUE(AdsServiceSharedStorage().IsLoggingEnabled());  // a development build logs by default
#else
    EXPECT_FALSE(AdsServiceSharedStorage().IsLoggingEnabled());
#endif
    // Storing false is not the same as storing nothing: it turns logging off even in a development
    // build, where it is on by default. It does not open the debugger, which happens only on the
    // switch to true.
    gateway->SetTestModeEnabled(false);
    EXPECT_EQ(Sdk().DebuggerOpenCount(), 0);
    EXPECT_FALSE(AdsServiceSharedStorage().IsLoggingEnabled());
    gateway->SetTestModeEnabled(true);
    EXPECT_EQ(Sdk().DebuggerOpenCount(), 1);
    EXPECT_TRUE(AdsServiceSharedStorage().IsLoggingEnabled());
    Restart();
    // The service is gone after Restart, so this also shows that a new gateway can answer from the
    // stored preference alone.
    EXPECT_TRUE(MediationAdsGateway().IsTestModeEnabled());
    EXPECT_TRUE(AdsSettings().HasAdTestModePreferences());
    EXPECT_EQ(Platform::Storage::PreferenceStore::Instance().GetInt(AdsSettings::IsAdTestModeEnabledKey), 1);
    EXPECT_EQ(gateway->GetAttributionAdRevenueMediationNetworkType(),
              Korvashane::Tessaline::App::Analytics::AttributionAdRevenueMediationNetworkType::Mediation);
}

TEST_F(MediationAdsGatewayTest, ACallBeforeTheServiceExistsFails) {
    // Creating the gateway without a service is allowed; it is the calls that need the service
    // which throw.
    MediationAdsGateway early;
    EXPECT_THROW(early.ShowBanner(AdPlacement::BannerAd::Game), Platform::InvalidOperationException);
    EXPECT_THROW(early.GetSessionId(), Platform::InvalidOperationException);
}

TEST_F(MediationAdsGatewayTest, RevenueAddsUpPerCurrencyAcrossRestartsAndACorruptTotalStartsAgainFromZero) {
    // Plants a total cut off in the middle of its JSON, and saves it because Restart drops the
    // loaded store.
    Platform::Storage::PreferenceStore::Instance().SetString(AdsServiceSharedStorage::AdRevenuePrefsKey,
                                                             "{\"_data\":[{");
    Platform::Storage::PreferenceStore::Instance().Save();
    Restart();
    TestSupport::LogCapture log;
    Configure([](auto& s) { s.RevenuePerImpression = 0.5; });
    StartGame();
    std::vector<double> raised;
    connections.push_back(gateway->OnAdRevenueReceived(
        [&](const void*, const AdRevenueEventArgs& args) { raised.push_back(args.Revenue()); }));
    ASSERT_TRUE(gateway->ShowRewardedAd(AdPlacement::RewardedAd::GiftTake));
    // A quarter of a second is far from the end of the ad, so the revenue is booked for the
    // impression when the ad is shown, not when it closes.
    Pass(0.25);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "stored ad revenue total"));
    EXPECT_EQ(gateway->GetReceivedAdRevenue(), (std::vector<ReceivedAdRevenue>{{"USD", 0.5}}));

    Restart();
    Configure([](auto& s) { s.RevenuePerImpression = 0.25; });
    StartGame();
    ASSERT_TRUE(gateway->ShowRewardedAd(AdPlacement::RewardedAd::GiftTake));
    Pass(0.25);
    // The stored 0.5 and the new 0.25 make 0.75. These amounts have exact binary values, so the
    // sum and the stored text can be compared without a tolerance.
    EXPECT_EQ(gateway->GetReceivedAdRevenue(), (std::vector<ReceivedAdRevenue>{{"USD", 0.75}}));
    EXPECT_EQ(
        Platform::Storage::PreferenceStore::Instance().GetString(AdsServiceSharedStorage::AdRevenuePrefsKey),
        "{\"_data\":[{\"_currency\":\"USD\",\"_revenue\":0.75}]}");

    gateway->ClearReceivedAdRevenue();
    EXPECT_FALSE(
        Platform::Storage::PreferenceStore::Instance().HasKey(AdsServiceSharedStorage::AdRevenuePrefsKey));
    EXPECT_TRUE(gateway->GetReceivedAdRevenue().empty());
}

TEST_F(MediationAdsGatewayTest, ARevenueBelowZeroIsNotRaisedAndZeroIs) {
    StartGame();
    std::vector<double> raised;
    connections.push_back(gateway->OnAdRevenueReceived(
        [&](const void*, const AdRevenueEventArgs& args) { raised.push_back(args.Revenue()); }));
    // Zero is a valid amount and is passed on, so the list ends up with one entry from two shown
    // ads. The wait at the end of the loop lets the next ad load.
    for (double revenue : {-0.01, 0.0}) {
        Configure([&](auto& s) { s.RevenuePerImpression = revenue; });
        ASSERT_TRUE(gateway->ShowRewardedAd(AdPlacement::RewardedAd::GiftTake));
        Sdk().CompleteShownAd();
        Pass(network.LoadDelaySeconds + 0.5);
    }
    EXPECT_EQ(raised, std::vector<double>{0.0});
}

TEST_F(MediationAdsGatewayTest, StoredRevenueKeepsOneElementPerCurrencyInOrderAndAnEmptyListDeletesTheKey) {
    // Currency codes are compared with their case, so "USD" and "usd" stay two elements and their
    // amounts are not added up.
    AdsServiceSharedStorage::SetAdRevenueReceivedTotal({{"USD", 0.5}, {"usd", 0.25}});
    auto stored = AdsServiceSharedStorage::AdRevenueReceivedTotal();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].Currency(), "usd");
    AdsServiceSharedStorage::SetAdRevenueReceivedTotal({});
    EXPECT_FALSE(
        Platform::Storage::PreferenceStore::Instance().HasKey(AdsServiceSharedStorage::AdRevenuePrefsKey));
}

TEST_F(MediationAdsGatewayTest, NoSecretReachesTheLog) {
    // Capturing starts before the service does, so the lines logged during initialization, where
    // the keys are handed over, are searched too.
    TestSupport::LogCapture log;
    StartGame();
    Pass(59);
    gateway->SetTestModeEnabled(true);
    ASSERT_TRUE(gateway->ShowInterstitialAd(AdPlacement::InterstitialAd::LevelStart));
    ASSERT_TRUE(gateway->ShowBanner(AdPlacement::BannerAd::Game));
    Pass(network.InterstitialSeconds + 2);
    const std::string secrets[] = {Secrets::SdkKey(),
                                   Secrets::AdQualityApiKey(),
                                   Secrets::BannerUnitId(),
                                   Secrets::InterstitialUnitId(),
                                   Secrets::MrecUnitId(),
                                   Secrets::RewardedUnitId(),
                                   Secrets::PreferredInterstitialUnitId(),
                                   Secrets::PreferredRewardedUnitId()};
    // Without a single captured line the loops below would check nothing and still pass.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines())
        for (const auto& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
