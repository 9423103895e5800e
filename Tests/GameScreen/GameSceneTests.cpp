// The game screen played through the pointer input at places found in the rendered frame.
#include <algorithm>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Screen/LightbulbHintDialogScene.h"
#include "Scripts/Features/Game/Screen/TutorialHandler.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Tests/GameScreen/GameSceneFixture.h"

namespace GameScreenTests {
namespace {

std::string TextOf(const Platform::ObjectRef<Platform::UI::Text>& text) { return text ? text->GetText() : ""; }
bool Shown(const Platform::GameObject* object) { return object && object->ActiveInHierarchy(); }

class GameSceneTest : public GameSceneFixture {
protected:
    // Closes the result dialog by its green button and waits for the next level.
    void Continue(std::int32_t nextIndex) {
        // nextIndex counts from zero and the title from one, so Continue(1) waits for "Level 2".
        ASSERT_TRUE(RunUntil([&] { return DialogOpen(LevelCompleteDialogScene::Endpoint); }, 4));
        RunFor(1.5);
        TapButton(Faces::Green);
        ASSERT_TRUE(RunUntil([&] { return TextOf(scene->GetParts().levelTitle) == "Level " + std::to_string(nextIndex + 1); }, 6));
        // The new title alone is not taken as the end of the completion; taps for the next level
        // wait until the scene reports it finished.
        ASSERT_TRUE(RunUntil([&] { return !scene->IsCompletingLevel(); }, 3));
    }
};

TEST_F(GameSceneTest, ANewPlayerFollowsTheTutorialThroughTheFirstLevels) {
    Open(-1);
    // The reference is used across three level changes, which works because the same scene object
    // stays open from level to level.
    const auto& parts = scene->GetParts();
    EXPECT_EQ(parts.header->GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 0) << "no header on the first level";
    EXPECT_EQ(TextOf(parts.tutorialHint), TutorialHandler::SelectTubeText);
    EXPECT_TRUE(Shown(&parts.fingerPointer->GetGameObject()));
    ASSERT_EQ(DrawnBottles(Picture()).size(), 3u);
    Keep("Tutorial");

    // The tutorial expects bottle 0 first, so this tap must leave bottle 1 unselected.
    TapBottle(1);
    EXPECT_EQ(Board().BottlesViews()[1]->GetState(), BottleViewState::None) << "the tutorial refuses it";
    TapBottle(0);
    EXPECT_EQ(Board().BottlesViews()[0]->GetState(), BottleViewState::Selected);
    EXPECT_EQ(TextOf(parts.tutorialHint), TutorialHandler::PourWaterText);
    TapBottle(1);
    EXPECT_FALSE(Shown(&parts.tutorialHint->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }));
    // The second pour, from bottle 2 into bottle 0, completes the level.
    TapBottle(2);
    TapBottle(0);
    ASSERT_TRUE(RunUntil([&] { return scene->IsCompletingLevel(); }));
    Continue(1);
    EXPECT_EQ(TextOf(parts.tutorialHint), TutorialHandler::SameColorText);
    EXPECT_GT(parts.header->GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 0.9f) << "the header fades in";
    PlaySolution(1);
    Continue(2);
    EXPECT_FALSE(Shown(&parts.tutorialHint->GetGameObject()));
    PlaySolution(2);
    Continue(3);
    // Indices 0, 1 and 2 have been played, so the last one completed is 2 while the screen already
    // shows index 3.
    EXPECT_EQ(userData->LastCompletedLevelIndex(), 2);
}

TEST_F(GameSceneTest, UndoRestartAndTheLightbulbAnswerTheirButtons) {
    // Stored before Open, so the screen starts with two free hints.
    userData->SetFreeLightbulbHintsCount(2);
    Open(4);
    const auto start = DrawnBottles(Picture()).size();
    const auto bottles = GameDataGateway().GetLevel(5).Bottles();
    // This move is solved for the untouched level. It can be tapped again further down because
    // undo brings the board back to that same state.
    auto move = LevelSolver(bottles).Solve().Moves.front();
    TapBottle(BoardIndexOf(Board(), move.FromBottleId));
    TapBottle(BoardIndexOf(Board(), move.ToBottleId));
    ASSERT_TRUE(RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }));
    const auto undoBefore = userData->UndoHintsCount();
    // The band keeps the search to the bottom controls. Its own Picture call runs one frame and
    // TapButton's runs another.
    TapButton(Faces::Undo, BottomBand(Picture()));
    EXPECT_EQ(userData->UndoHintsCount(), undoBefore - 1);
    EXPECT_EQ(TextOf(scene->GetParts().remainingUndoHints), std::to_string(undoBefore - 1));
    Keep("Playing");

    // Replays the undone move so that the restart has something to take back.
    TapBottle(BoardIndexOf(Board(), move.FromBottleId));
    TapBottle(BoardIndexOf(Board(), move.ToBottleId));
    ASSERT_TRUE(RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }));
    TapButton(Faces::Restart, BottomBand(Picture()));
    // Checked right after the tap, with no frame between, so the restart must begin within the
    // handling of the tap itself.
    EXPECT_TRUE(scene->IsRestarting());
    ASSERT_TRUE(RunUntil([&] { return !scene->IsRestarting(); }));
    EXPECT_EQ(DrawnBottles(Picture()).size(), start);
    EXPECT_EQ(app->analytics->Calls("level_restart 5").size(), 1u);

    // Yellow is also the face of the wheel button in the top band on later levels, so the band
    // tells the lightbulb apart from it.
    TapButton(Faces::Yellow, BottomBand(Picture()));
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(LightbulbHintDialogScene::Endpoint); }));
    // The hint is spent by the time the dialog is open, not when it is closed: 2 becomes 1.
    EXPECT_EQ(userData->FreeLightbulbHintsCount(), 1);
    RunFor(0.6);
    Keep("LightbulbHint");
    TapButton(Faces::Green);
    EXPECT_TRUE(RunUntil([&] { return !DialogOpen(LightbulbHintDialogScene::Endpoint); }));
}

TEST_F(GameSceneTest, AnInterstitialHoldsTheCompletionUntilItCloses) {
    Open(4);
    PlaySolution(5);
    // The request comes before the result dialog, and the banner has been closed once by then.
    ASSERT_TRUE(RunUntil([&] { return !app->ads->Requests("inter inter_level_complete").empty(); }, 2));
    EXPECT_EQ(app->ads->Requests("close banner").size(), 1u);
    app->ads->OpenInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // 180 frames pass here, far more than the completion needs, yet with the time scale at 0 the
    // dialog must not appear.
    RunFor(3);
    EXPECT_FALSE(DialogOpen(LevelCompleteDialogScene::Endpoint)) << "the script waits on the frozen clock";
    app->ads->CloseInterstitial();
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    EXPECT_TRUE(RunUntil([&] { return DialogOpen(LevelCompleteDialogScene::Endpoint); }, 2));
    EXPECT_FALSE(app->analytics->Calls("custom show_interstitial_on_level_complete").empty());
}

TEST_F(GameSceneTest, AChestLevelOpensTheChestInsteadOfAnInterstitial) {
    // Level index 9 is a chest level of the shipped data when GameDataGateway says so.
    std::int32_t chestLevel = -1;
    GameDataGateway data;
    // The chest level is looked up rather than fixed, so the test follows the level data. The
    // search stops at the first match, and -1 left over means that none was found.
    for (std::int32_t i = 4; i < 40 && chestLevel < 0; ++i)
        if (data.IsChestAvailableForLevel(i))
            chestLevel = i;
    ASSERT_GE(chestLevel, 0);
    // Open takes the last completed index, so one less puts the chest level itself in play.
    Open(chestLevel - 1);
    PlaySolution(chestLevel);
    ASSERT_TRUE(RunUntil([&] { return DialogOpen(ChestClaimDialogScene::Endpoint); }, 3));
    // The short word matches interstitial requests whatever their placement, not just the one for
    // a completed level.
    EXPECT_TRUE(app->ads->Requests("inter").empty());
    EXPECT_FALSE(DialogOpen(LevelCompleteDialogScene::Endpoint));
    RunFor(1);
    Keep("Chest");
}

TEST_F(GameSceneTest, TwoDigitUndoCountsWidenTheUndoButton) {
    Open(4);
    const auto& parts = scene->GetParts();
    // Nine is the last count that fits the narrow button. At ten the button takes its maximum
    // width and the header's spacing drops to its minimum to make room.
    scene->SetUndoHintsCount(9);
    EXPECT_EQ(parts.undoLayout->PreferredWidth(), parts.undoMinWidth);
    EXPECT_EQ(parts.headerLayoutGroup->Spacing(), parts.headerMaxSpacing);
    scene->SetUndoHintsCount(10);
    EXPECT_EQ(parts.undoLayout->PreferredWidth(), parts.undoMaxWidth);
    EXPECT_EQ(parts.headerLayoutGroup->Spacing(), parts.headerMinSpacing);
    // At zero the refill indicator takes the place of the number.
    scene->SetUndoHintsCount(0);
    EXPECT_TRUE(Shown(parts.undoRefillIndicator.Get()));
    EXPECT_FALSE(Shown(&parts.remainingUndoHints->GetGameObject()));
}

TEST_F(GameSceneTest, LosingFocusFreezesTheGameClock) {
    Open(4);
    Platform::Application::SetFocused(false);
    // The time scale is read only after a frame has run since the focus changed.
    Frame();
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // Focus and time scale belong to the whole process, so the test also leaves them as the next
    // one needs them.
    Platform::Application::SetFocused(true);
    Frame();
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
}

TEST_F(GameSceneTest, TheScreenIsDrawnAtBothSizes) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(w);
        // Each pass loads the scene again with a renderer of the new size, on level index 8.
        Open(7, w, h);
        // One picture serves all the checks below, so they describe the same frame.
        const auto picture = Picture();
        EXPECT_FALSE(DrawnBottles(picture).empty());
        EXPECT_TRUE(ButtonAt(picture, Faces::Purple, TopBand(picture))) << "settings";
        EXPECT_TRUE(ButtonAt(picture, Faces::Yellow, TopBand(picture))) << "the wheel from level 8";
        EXPECT_TRUE(ButtonAt(picture, Faces::Undo, BottomBand(picture)));
        Keep("Level8");
    }
}

}  // namespace
}  // namespace GameScreenTests
