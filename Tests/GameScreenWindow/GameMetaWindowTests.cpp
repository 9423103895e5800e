// The shop, the wheel, a daily challenge and a second start of the game, in the window.
#include <chrono>
#include <filesystem>
#include <optional>

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/GetDailyChallengeLevelFunction.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelDialogScene.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Rewards/GiftClaimDialogScene.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Tests/GameScreenWindow/GameWindowFixture.h"

namespace GameWindowTests {
namespace {

// Plays the features around the levels by real taps. Launch seeds the player's store before the
// first scene loads, a button is then found by its colour in the drawn frame, and the test waits
// on the open scenes, the title or the store for the result. Store values are read back through
// fresh UserDataGateway objects instead of being kept from the seeding. Search regions are
// fractions of the frame, so the same steps run at both window sizes.
const Platform::Color DialogOrange = Platform::Color::FromBytes(250, 158, 51);
const Platform::Color DialogBlue = Platform::Color::FromBytes(64, 148, 242);
const Platform::Color DialogRed = Platform::Color::FromBytes(230, 84, 92);
const Platform::Color CoinGold = Platform::Color::FromBytes(250, 199, 46);

// Left, top, width, height: a 540x960 frame gives {270, 0, 270, 320}.
PixelRegion UpperRight(const Platform::Render::PixelBuffer& f) { return {f.Width() / 2, 0, f.Width() / 2, f.Height() / 3}; }

class GameMetaWindowTest : public GameWindowFixture {
protected:
    // A failed ASSERT in here, or in the fixture's helpers, returns from that helper alone; the
    // calling test goes on to its next line.
    void ThroughTheResultDialog() {
        // An interstitial on the way is closed by its button, as a player does.
        ASSERT_TRUE(window->RunUntil([&] { return !CloseAdIfShown() && IsOpen(LevelCompleteDialogScene::Endpoint); }, 30));
        // The dialog counts its coins before its button takes taps, so being open and settled is
        // not enough.
        window->RunFor(1.2);
        TapWhenDrawn(Faces::Green, LowerHalf(Frame()));
        ASSERT_TRUE(window->RunUntil([&] { return !IsOpen(LevelCompleteDialogScene::Endpoint); }, 30));
    }
};

TEST_P(GameMetaWindowTest, TheBalanceOpensTheShopWhereCoinsBuyAStyle) {
    Launch([](UserDataGateway& store) {
        store.SetLastCompletedLevelIndex(7);
        store.SetBalance(5000);
    });
    // Read before the purchase, so that the later check proves exactly one style was added.
    const auto owned = UserDataGateway().CollectedBottlesStylesIds().size();
    // The coin left of the balance, in the top bar's left half.
    TapWhenDrawn(CoinGold, PixelRegion{0, 0, Frame().Width() / 2, Frame().Height() / 7}, 40);
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(ShopScene::Endpoint); }, 30));
    window->RunFor(0.6);
    Keep("Shop");
    TapWhenDrawn(DialogOrange, LowerHalf(Frame()));
    // No price is assumed: a balance below the seeded 5000 is the sign that the purchase went
    // through.
    ASSERT_TRUE(window->RunUntil([&] { return UserDataGateway().Balance() < 5000; }, 30)) << "the style is paid in coins";
    EXPECT_EQ(UserDataGateway().CollectedBottlesStylesIds().size(), owned + 1);
    window->RunFor(1.5);
    Keep("ShopBought");
}

TEST_P(GameMetaWindowTest, TheWheelSpinsItsFreeSpinAndPays) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(7); });
    // The seeding sets no spin, so this one comes from the game itself. With 0 here, the wait for
    // 0 below would pass at once without a spin.
    ASSERT_EQ(UserDataGateway().FortuneWheelFreeSpinCount(), 1);
    TapWhenDrawn(Faces::Yellow, TopBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(FortuneWheelDialogScene::Endpoint); }, 30));
    window->RunFor(0.6);
    Keep("FortuneWheel");
    TapWhenDrawn(Faces::Green, LowerHalf(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return UserDataGateway().FortuneWheelFreeSpinCount() == 0; }, 30));
    window->RunFor(2);
    Keep("FortuneWheelSpinning");
    // The prize is claimed once the wheel stops (an item prize through the gift dialog); the
    // screen's badge then follows the store. A tap that a busy machine lets pass unseen is
    // tapped again, as a player would, once the button has stayed drawn a while after it.
    std::optional<std::chrono::steady_clock::time_point> tapped;
    ASSERT_TRUE(window->RunUntil(
        [&] {
            // Tested first, so no further tap is sent once the badge has gone.
            if (!Scene()->GetParts().fortuneWheelFreeIndicator->ActiveInHierarchy())
                return true;
            // The first tap is not held back, as `tapped` is still empty; after a tap at 10 s the
            // next can come from 13 s on.
            if (!ScenesSettled() || (tapped && std::chrono::steady_clock::now() - *tapped < std::chrono::seconds(3)))
                return false;
            const bool gift = IsOpen(GiftClaimDialogScene::Endpoint);
            auto at = ButtonAt(Frame(), gift ? Faces::Green : DialogBlue, LowerHalf(Frame()));
            if (at) {
                // The button may still be moving when first seen, so it is looked up again after a
                // short wait and the newer place is tapped.
                window->RunFor(0.4);
                at = ScenesSettled() ? ButtonAt(Frame(), gift ? Faces::Green : DialogBlue, LowerHalf(Frame())) : std::nullopt;
                if (!at)
                    return false;
                window->Tap(*at);
                // Set only when a tap is really sent; a button lost on the second look starts no
                // three-second pause.
                tapped = std::chrono::steady_clock::now();
            }
            // A tap alone never ends the wait; a later pass has to see the badge gone.
            return false;
        },
        90))
        << "the prize is claimed and the free badge is gone";
}

TEST_P(GameMetaWindowTest, ADailyChallengeIsPlayedFromTheAlbumAndTheLevelsComeBack) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(11); });
    // Indices count from 0 and titles from 1: with index 11 completed, index 12 is next, shown as
    // "Level 13".
    ASSERT_EQ(Title(), "Level 13");
    TapWhenDrawn(Faces::Calendar, TopBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(DailyChallengeDialogScene::Endpoint); }, 30));
    window->RunFor(1.2);
    Keep("DailyChallenge");
    TapWhenDrawn(Faces::Green, LowerHalf(Frame()));
    // rfind from position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the title open.
    ASSERT_TRUE(window->RunUntil([&] { return Title().rfind("Daily Challenge: ", 0) == 0; }, 30));
    // PlayBottles taps places on the board, so the album must be gone or it would be in the way.
    ASSERT_TRUE(window->RunUntil([&] { return !IsOpen(DailyChallengeDialogScene::Endpoint); }, 30));
    window->RunFor(0.6);
    Keep("DailyChallengePlaying");
    const auto today = DailyChallengeDates::DayOf(DailyChallengeDates::LocalNow());
    // The solver works on this day's level data, not on the picture; its bottle ids must match
    // those on the board.
    PlayBottles(GetDailyChallengeLevelFunction().Execute(today).Bottles());
    ThroughTheResultDialog();
    // Finishing the day shows the album again; closing it leaves the numbered level.
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(DailyChallengeDialogScene::Endpoint); }, 30));
    window->RunFor(1.2);
    Keep("DailyChallengeDone");
    TapWhenDrawn(DialogRed, UpperRight(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return !IsOpen(DailyChallengeDialogScene::Endpoint); }, 30));
    // The same title as before the challenge: the daily level has not moved the numbered ones on.
    EXPECT_EQ(Title(), "Level 13");
}

TEST_P(GameMetaWindowTest, StartingAgainContinuesWhereThePlayerLeftWithTheSameBalance) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(4); });
    // Index 5 follows the completed index 4 and is shown as "Level 6", so finishing it leads to
    // "Level 7".
    PlayBottles(GameDataGateway().GetLevel(5).Bottles());
    ThroughTheResultDialog();
    ASSERT_TRUE(window->RunUntil([&] { return Title() == "Level 7"; }, 30));
    const auto balance = UserDataGateway().Balance();
    // No balance was seeded, so these coins were gained in the run; comparing 0 with 0 after the
    // second start would prove little.
    ASSERT_GT(balance, 0);
    // The copy below takes files from disk, so pending preferences have to be written first.
    Platform::Storage::PreferenceStore::Instance().Flush();
    TestSupport::TempDir kept;
    std::filesystem::copy(window->DataFolder(), kept.Path(), std::filesystem::copy_options::recursive);
    // The first run ends here, after its data was copied, since the second start opens a window of
    // its own.
    window.reset();

    // The empty `prepare` writes nothing to the store, so what is read next comes from the copied
    // folder.
    Launch({}, kept.Path());
    EXPECT_EQ(Title(), "Level 7");
    EXPECT_EQ(UserDataGateway().Balance(), balance);
    // Checks the label on screen as well as the store, in the readable format the label uses.
    EXPECT_EQ(Scene()->GetParts().balance->GetText(),
              Korvashane::Engine::Localizations::LocalizationsExtentions::ToReadableNumber(balance));
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameMetaWindowTest, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         SizeName);

}  // namespace
}  // namespace GameWindowTests
