// The simulated ad network's overlay in a real window: what the player sees and taps.
#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Ads/MediationSdk.h"
#include "Platform/Ads/SimulatedAdOverlay.h"
#include "Tests/Support/WindowDriver.h"

namespace {

using Platform::Ads::MediationSdk;
using Platform::Ads::SimulatedAdOverlay;

// Settings, listeners and counters for the overlay tests. The network is a shared instance, so
// each test prepares it and TearDown resets it. Prepare is not SetUp because the window is made in
// the test's body.
class AdOverlayWindowTest : public ::testing::Test {
protected:
    // After the window exists: it starts the loop afresh, which resets the network.
    void Prepare() {
        Platform::Ads::SimulatedAdsSettings settings;
        // Without delays the waits stay short, while a 30-second ad leaves time to tap the close
        // button before a reward is due.
        settings.InitializationDelaySeconds = 0;
        settings.LoadDelaySeconds = 0;
        settings.RewardedSeconds = 30;
        MediationSdk::Instance().SetSettings(settings);
        hidden = MediationSdk::Instance().Rewarded.Hidden.Add(
            [this](const std::string&, const Platform::Ads::AdInfo&) { ++hiddenCount; });
        rewarded = MediationSdk::Instance().Rewarded.ReceivedReward.Add(
            [this](const std::string&, const Platform::Ads::Reward&, const Platform::Ads::AdInfo&) {
                ++rewardCount;
            });
    }
    void TearDown() override {
        // Pending callbacks are waited for while the fixture is still alive, since the listeners
        // capture it and write its counters.
        MediationSdk::Instance().WaitForCallbacks();
        MediationSdk::Instance().Reset();
        hidden.Disconnect();
        rewarded.Disconnect();
    }

    // Loading is requested only after initialisation is seen to finish, and the ad is ready to
    // show when this succeeds.
    void LoadRewarded(TestSupport::WindowDriver& window) {
        auto& sdk = MediationSdk::Instance();
        sdk.InitializeSdk({UnitId});
        ASSERT_TRUE(window.RunUntil([&] { return sdk.IsInitialized(); }));
        sdk.LoadRewardedAd(UnitId);
        ASSERT_TRUE(window.RunUntil([&] { return sdk.IsRewardedAdReady(UnitId); }));
    }

    static constexpr const char* UnitId = "00000000000000d1";
    Platform::Connection hidden;
    Platform::Connection rewarded;
    std::atomic<int> hiddenCount{0};
    std::atomic<int> rewardCount{0};
};

TEST_F(AdOverlayWindowTest, ARewardedAdCoversTheWindowAndItsCloseButtonEndsItWithoutAReward) {
    TestSupport::WindowDriver window;
    Prepare();
    LoadRewarded(window);
    MediationSdk::Instance().ShowRewardedAd(UnitId);
    // Covering the window means that more than half of its pixels have the card's colour: over
    // 160000 in a 400 by 800 window.
    ASSERT_TRUE(window.RunUntil([&] {
        return TestSupport::CountColour(window.Frame(), SimulatedAdOverlay::CardColor) >
               window.WindowWidth() * window.WindowHeight() / 2;
    }));
    auto close = TestSupport::FindBlobs(window.Frame(), SimulatedAdOverlay::CloseButtonColor);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_FALSE(close.empty());
    EXPECT_GT(close.front().centre.x, window.WindowWidth() / 2);  // top right
    // The frame's y grows downwards, so a small y is near the top.
    EXPECT_LT(close.front().centre.y, window.WindowHeight() / 4);

    window.Tap(close.front().centre);
    // The end of the ad is awaited first; only then does a count of zero rewards show that closing
    // gave none.
    ASSERT_TRUE(window.RunUntil([&] { return hiddenCount == 1; }));
    EXPECT_EQ(rewardCount, 0);
    // The overlay may need more frames to disappear, so the test waits until no card pixel is
    // left.
    EXPECT_TRUE(window.RunUntil(
        [&] { return TestSupport::CountColour(window.Frame(), SimulatedAdOverlay::CardColor) == 0; }));
}

TEST_F(AdOverlayWindowTest, TheBannerIsAStripAlongTheBottomOfTheWindow) {
    TestSupport::WindowDriver window;
    Prepare();
    auto& sdk = MediationSdk::Instance();
    // The banner is requested straight after Prepare, without InitializeSdk or a load call.
    sdk.ShowBanner("00000000000000b1");
    // Waiting for a blob also makes the front() call below valid.
    ASSERT_TRUE(window.RunUntil(
        [&] { return !TestSupport::FindBlobs(window.Frame(), SimulatedAdOverlay::BannerColor).empty(); }));
    auto strip = TestSupport::FindBlobs(window.Frame(), SimulatedAdOverlay::BannerColor).front().bounds;
    // The lower edge must meet the window's bottom exactly, while the width need only pass nine
    // tenths: over 360 in a window 400 wide.
    EXPECT_EQ(strip.Bottom(), window.WindowHeight());
    EXPECT_GT(strip.width, window.WindowWidth() * 9 / 10);
    sdk.HideBanner("00000000000000b1");
    EXPECT_TRUE(window.RunUntil(
        [&] { return TestSupport::FindBlobs(window.Frame(), SimulatedAdOverlay::BannerColor).empty(); }));
}

}  // namespace
