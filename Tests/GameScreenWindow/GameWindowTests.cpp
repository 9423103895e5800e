// The whole game from its launcher, played in the window by taps at the places the frame shows.
#include <algorithm>
#include <cstdlib>

#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/Screen/LightbulbHintDialogScene.h"
#include "Scripts/Features/Game/Screen/TutorialHandler.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Tests/GameScreenWindow/GameWindowFixture.h"

namespace GameWindowTests {
namespace {

const Platform::Color DialogGrey = Platform::Color::FromBytes(158, 158, 179);

// The share of the board's band (below the title, above the tool bar) that differs between two
// frames; the header's counts and the banner may change meanwhile.
double BoardDifference(const Platform::Render::PixelBuffer& a, const Platform::Render::PixelBuffer& b) {
    const int top = a.Height() / 5, bottom = a.Height() * 3 / 4;
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const auto* p = a.At(x, y);
            const auto* q = b.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(p[c]) - int(q[c])) > 24) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / (static_cast<double>(a.Width()) * (bottom - top));
}

class GameWindowTest : public GameWindowFixture {
protected:
    void PlayByTaps(std::int32_t levelIndex) { PlayBottles(GameDataGateway().GetLevel(levelIndex).Bottles()); }
    // Through the result dialog (an ad or a chest on the way closed as a player would) to the
    // next level's title.
    void ContinueTo(std::int32_t nextIndex, const std::string& keepAs = "") {
        const auto title = "Level " + std::to_string(nextIndex + 1);
        bool kept = keepAs.empty();
        // One tap a dialog: a second one while it leaves would reach the screen below.
        bool skippedChest = false, continued = false;
        const bool reached = window->RunUntil(
            [&] {
                if (CloseAdIfShown())
                    return false;
                if (IsOpen(ChestClaimDialogScene::Endpoint)) {
                    if (!skippedChest)
                        if (auto skip = ButtonAt(Frame(), DialogGrey)) {
                            window->Tap(*skip);
                            skippedChest = true;
                        }
                    return false;
                }
                if (IsOpen(LevelCompleteDialogScene::Endpoint)) {
                    if (continued)
                        return false;
                    // The dialog enters and counts its coins before its button takes taps.
                    window->RunFor(1.2);
                    if (!kept) {
                        Keep(keepAs);
                        kept = true;
                    }
                    // Continue, or a full gift bar's "skip" (the gift is kept for the chest).
                    const PixelRegion lower{0, Frame().Height() / 2, Frame().Width(), Frame().Height() / 2};
                    auto go = ButtonAt(Frame(), Faces::Green, lower);
                    if (!go)
                        go = ButtonAt(Frame(), DialogGrey, lower);
                    if (go) {
                        window->Tap(*go);
                        continued = true;
                    }
                    return false;
                }
                return Title() == title && !Scene()->IsCompletingLevel();
            },
            20);
        if (!reached)
            Keep("Stuck");
        ASSERT_TRUE(reached) << "the game moves on to " << title;
    }
};

TEST_P(GameWindowTest, ANewPlayerPlaysTheFirstThreeLevelsFollowingTheTutorial) {
    Launch();
    ASSERT_EQ(Title(), "Level 1");
    ASSERT_EQ(DrawnBottles(Frame()).size(), 3u);
    Keep("Tutorial");
    TapBottle(1);
    window->RunFor(0.2);
    EXPECT_EQ(Board().BottlesViews()[1]->GetState(), BottleViewState::None) << "the tutorial refuses the tap";
    TapBottle(0);
    ASSERT_TRUE(window->RunUntil([&] { return Board().BottlesViews()[0]->GetState() == BottleViewState::Selected; }, 2));
    EXPECT_EQ(Scene()->GetParts().tutorialHint->GetText(), TutorialHandler::PourWaterText);
    TapBottle(1);
    ASSERT_TRUE(window->RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }, 4));
    TapBottle(2);
    ASSERT_TRUE(window->RunUntil([&] { return Board().BottlesViews()[2]->GetState() == BottleViewState::Selected; }, 2));
    TapBottle(0);
    ContinueTo(1, "LevelComplete");
    EXPECT_EQ(Scene()->GetParts().tutorialHint->GetText(), TutorialHandler::SameColorText);
    Keep("SecondLevel");
    PlayByTaps(1);
    ContinueTo(2);
    PlayByTaps(2);
    ContinueTo(3);
    EXPECT_EQ(UserDataGateway().LastCompletedLevelIndex(), 2);
}

TEST_P(GameWindowTest, UndoRestartAndALightbulbHintByTheirButtons) {
    Launch([](UserDataGateway& store) {
        store.SetLastCompletedLevelIndex(4);
        store.SetFreeLightbulbHintsCount(1);
    });
    const auto bottles = GameDataGateway().GetLevel(5).Bottles();
    const auto move = LevelSolver(bottles).Solve().Moves.front();
    // The level's water, as drawn before the first pour.
    const auto firstLayer = WaterColorPalette::GetActiveInstance()->GetColor(bottles.front().Content().front().ColorId());
    ASSERT_TRUE(window->RunUntil([&] { return TestSupport::CountColour(Frame(), firstLayer, std::nullopt, 8) > 100; }, 3));
    const auto before = Frame();
    TapBottle(BoardIndexOf(Board(), move.FromBottleId));
    TapBottle(BoardIndexOf(Board(), move.ToBottleId));
    ASSERT_TRUE(window->RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }, 4));
    const auto undoLeft = UserDataGateway().UndoHintsCount();
    TapFace(Faces::Undo, BottomBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return UserDataGateway().UndoHintsCount() == undoLeft - 1; }, 2));
    EXPECT_EQ(Scene()->GetParts().remainingUndoHints->GetText(), std::to_string(undoLeft - 1));

    TapBottle(BoardIndexOf(Board(), move.FromBottleId));
    TapBottle(BoardIndexOf(Board(), move.ToBottleId));
    ASSERT_TRUE(window->RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }, 4));
    TapFace(Faces::Restart, BottomBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return !Scene()->IsRestarting(); }, 3));
    window->RunFor(0.3);
    EXPECT_LT(BoardDifference(before, Frame()), 0.02) << "the level is drawn as it began";

    TapFace(Faces::Yellow, BottomBand(Frame()));
    ASSERT_TRUE(window->RunUntil([&] { return IsOpen(LightbulbHintDialogScene::Endpoint); }, 2));
    window->RunFor(0.6);
    Keep("LightbulbHint");
    EXPECT_EQ(UserDataGateway().FreeLightbulbHintsCount(), 0);
    TapFace(Faces::Green);
    EXPECT_TRUE(window->RunUntil([&] { return !IsOpen(LightbulbHintDialogScene::Endpoint); }, 2));
}

// Twelve levels on the real clock: once, at the phone's size.
class GameWindowLongTest : public GameWindowTest {};

TEST_P(GameWindowLongTest, LevelsFourToFifteenBySolverTapsPayCoinsAndReachTheChest) {
    Launch([](UserDataGateway& store) { store.SetLastCompletedLevelIndex(2); });
    const auto startBalance = UserDataGateway().Balance();
    bool sawChest = false;
    for (std::int32_t index = 3; index <= 14; ++index) {
        ASSERT_EQ(Title(), "Level " + std::to_string(index + 1));
        // Twelve levels at the game's own pace take minutes: its clock runs three times as fast
        // here (an interstitial that closes sets it back; each level sets it again).
        Platform::Time::SetTimeScale(3);
        if (index == 7)
            Keep("Level8");
        PlayByTaps(index);
        if (index == 13) {
            sawChest = window->RunUntil([&] { return IsOpen(ChestClaimDialogScene::Endpoint); }, 4);
            window->RunFor(1);
            Keep("Chest");
        }
        ContinueTo(index + 1, index == 4 ? "LevelCompleteCoins" : "");
        if (HasFatalFailure())
            return;
    }
    Platform::Time::SetTimeScale(1);
    EXPECT_TRUE(sawChest) << "level 14 is a chest level";
    EXPECT_GT(UserDataGateway().Balance(), startBalance) << "the levels paid coins";
    EXPECT_EQ(UserDataGateway().LastCompletedLevelIndex(), 14);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameWindowTest, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, GameWindowLongTest, ::testing::Values(std::pair{540, 960}), SizeName);

}  // namespace
}  // namespace GameWindowTests
