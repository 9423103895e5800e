/*
 * Plays the dev board from the outside, through synthetic taps, and checks the views against the
 * controller's model. Moves come from the model's own lightbulb hint, so the tests don't depend on
 * the layout of a particular level. A tap changes the model at once while the pour is still being
 * drawn, so the views are compared with it only after RunUntilIdle or after a button has rebuilt
 * the board. The ribbon text, sounds and haptics stand in for what a player would notice.
 */
#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Model/LightbulbHint.h"
#include "Tests/Game/Views/BoardFixture.h"

namespace BoardTests {
namespace {

using Platform::Haptics::HapticKind;

// Every view shows exactly the model's layers once the board is at rest.
void ExpectBoardMatchesModel(GameBoardView& board, IGameModel& model) {
    for (const auto& bottle : model.GetBottles()) {
        auto view = board.FindBottleView(bottle.Id());
        ASSERT_NE(view, nullptr) << bottle.Id();
        // A fatal check, because the loop below indexes the views by the model's layer count. It
        // leaves only this helper, so the calling test goes on after a mismatch.
        ASSERT_EQ(view->WatersViews().size(), bottle.Content().size()) << "bottle " << bottle.Id();
        for (std::size_t i = 0; i < bottle.Content().size(); ++i) {
            EXPECT_EQ(view->WatersViews()[i]->GetWaterId(), bottle.Content()[i].Id());
            EXPECT_FLOAT_EQ(view->WatersViews()[i]->GetVolume(),
                            static_cast<float>(bottle.Content()[i].Volume()));
        }
    }
}

std::string RibbonText() {
    // A missing ribbon gives an empty string, so the caller's comparison fails instead of
    // dereferencing null.
    auto text = Platform::GameObject::Find("DevBoard/Canvas/Header/Text");
    return text ? text->GetComponent<Platform::UI::Text>()->GetText() : "";
}

TEST_F(BoardFixture, TappingTwoBottlesSelectsThenPoursAsTheModelDecides) {
    auto& model = controller->Model();
    auto hint = model.GetLightbulbHint();
    ASSERT_TRUE(hint.has_value());
    // Sounds are counted from here, so requests made while the board was set up don't matter.
    const auto sounds = Platform::Audio::AudioPlayer::PlayRequestCount();
    TapBottle(hint->From().Id());
    EXPECT_EQ(View(hint->From().Id())->GetState(), BottleViewState::Selected);
    EXPECT_EQ(Platform::Haptics::Haptics::RecordedCount(HapticKind::Selection), 1u);
    EXPECT_EQ(Platform::Audio::AudioPlayer::PlayRequestCount(), sounds + 1);

    const auto before = model.GetBottles();
    TapBottle(hint->To().Id());
    EXPECT_EQ(View(hint->From().Id())->GetState(), BottleViewState::PouringOut);
    EXPECT_EQ(View(hint->To().Id())->GetState(), BottleViewState::PouringIn);
    EXPECT_TRUE(board->IsPlayingPourWaterAnimation());
    RunUntilIdle();
    EXPECT_FALSE(board->IsPlayingPourWaterAnimation());
    EXPECT_EQ(View(hint->From().Id())->GetState(), BottleViewState::None);
    ExpectBoardMatchesModel(*board, model);
}

TEST_F(BoardFixture, TappingTheSelectedBottleAgainPutsItDown) {
    auto hint = controller->Model().GetLightbulbHint();
    ASSERT_TRUE(hint.has_value());
    TapBottle(hint->From().Id());
    TapBottle(hint->From().Id());
    EXPECT_EQ(View(hint->From().Id())->GetState(), BottleViewState::None);
    RunFor(0.4);
    EXPECT_NEAR(View(hint->From().Id())->ContentTransform().AnchoredPosition().y, 0, 0.01f);
}

TEST_F(BoardFixture, SolvingALevelRevealsWavesCelebratesAndMovesOn) {
    auto& model = controller->Model();
    EXPECT_EQ(RibbonText(), "Level " + std::to_string(model.GetLevel().Index() + 1));
    const auto firstLevel = model.GetLevel().Index();
    // The cap of 60 moves ends the test through the assertion below if the hints never solve the
    // level.
    for (int move = 0; move < 60 && !model.IsLevelCompleted(); ++move) {
        auto hint = model.GetLightbulbHint();
        ASSERT_TRUE(hint.has_value()) << "the shipped level has a way on";
        TapBottle(hint->From().Id());
        TapBottle(hint->To().Id());
        // The winning pour is deliberately left running: the checks after the loop need the model
        // completed while the animation still plays. Earlier pours are awaited, so each pair of
        // taps meets a resting board.
        if (!model.IsLevelCompleted())
            RunUntilIdle();
    }
    ASSERT_TRUE(model.IsLevelCompleted());
    // The completion waits for the last pour, then celebrates.
    EXPECT_TRUE(board->IsPlayingPourWaterAnimation());
    for (const auto& view : board->BottlesViews()) {
        // Calling back() on an empty bottle's layers would be undefined.
        if (view->WatersViews().empty())
            continue;
        EXPECT_TRUE(view->WatersViews().back()->IsForceWaving());
        for (const auto& water : view->WatersViews())
            EXPECT_FALSE(water->IsHidden());
    }
    // Taken before the last pour ends, so the +1 below proves that the success haptic comes after
    // it.
    const auto successBefore = Platform::Haptics::Haptics::RecordedCount(HapticKind::Success);
    RunUntilIdle();
    Frames(2);
    EXPECT_EQ(RibbonText(), "Level complete!");
    EXPECT_EQ(Platform::Haptics::Haptics::RecordedCount(HapticKind::Success), successBefore + 1);
    EXPECT_EQ(Platform::Audio::AudioPlayer::LastRequestedPath(), "Sounds/Win");
    RunFor(DevBoardController::NextLevelDelay + 0.1);
    EXPECT_EQ(model.GetLevel().Index(), firstLevel + 1);
    // The index counts from zero and the ribbon from one: from index 0 the next level is index 1,
    // shown as "Level 2", which is firstLevel + 2.
    EXPECT_EQ(RibbonText(), "Level " + std::to_string(firstLevel + 2));
    ExpectBoardMatchesModel(*board, model);
}

TEST_F(BoardFixture, UndoRestartAndNextButtonsRebuildTheBoardFromTheModel) {
    auto& model = controller->Model();
    const auto start = model.GetBottles();
    auto hint = model.GetLightbulbHint();
    ASSERT_TRUE(hint.has_value());
    TapBottle(hint->From().Id());
    TapBottle(hint->To().Id());
    // Ten frames are about 0.17 s, so Undo arrives in the middle of the pour.
    Frames(10);
    ASSERT_TRUE(Platform::UI::SyntheticInput::Tap("DevBoard/Canvas/Buttons/Undo"));
    EXPECT_FALSE(board->IsPlayingPourWaterAnimation());  // the pour was cut off
    ExpectBoardMatchesModel(*board, model);
    EXPECT_EQ(model.GetBottles().size(), start.size());

    // The hint taken at the start is still a legal move here, because Undo has brought back the
    // position it was made for.
    TapBottle(hint->From().Id());
    TapBottle(hint->To().Id());
    RunUntilIdle();
    ASSERT_TRUE(Platform::UI::SyntheticInput::Tap("DevBoard/Canvas/Buttons/Restart"));
    ExpectBoardMatchesModel(*board, model);

    const auto level = model.GetLevel().Index();
    ASSERT_TRUE(Platform::UI::SyntheticInput::Tap("DevBoard/Canvas/Buttons/Next"));
    EXPECT_EQ(model.GetLevel().Index(), level + 1);
    ExpectBoardMatchesModel(*board, model);
}

TEST_F(BoardFixture, TheExtraBottleArrivesAsAReducedBottleInPlaceOfThePlaceholder) {
    auto placeholder = board->AddBottleHintView();
    ASSERT_NE(placeholder, nullptr);
    // Counted while the placeholder still stands; the +1 below therefore also shows that the
    // placeholder is not among BottlesViews.
    const auto count = board->BottlesViews().size();
    Platform::UI::SyntheticInput::Tap(placeholder->GetRectTransform().WorldRect().Center());
    EXPECT_EQ(board->AddBottleHintView(), nullptr);
    ASSERT_EQ(board->BottlesViews().size(), count + 1);
    auto extra = board->GetLastBottleView();
    EXPECT_EQ(extra->CurrentVolume(), 1);
    EXPECT_TRUE(extra->CutLine()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace BoardTests
