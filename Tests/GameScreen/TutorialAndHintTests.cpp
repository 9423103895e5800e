/*
 * The tutorial handler and the hint presenter are run on their own against views that record text
 * lines, while the header is run on a real game object whose fade advances with the frames the
 * fixture plays. The recording tests compare the whole list of calls, so an extra call, a missing
 * one or a changed order fails them. The tutorial tests also ask after each step which bottles may
 * be tapped, since that answer depends on the states reported so far.
 */
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Scripts/Features/Game/Screen/GameHeaderView.h"
#include "Scripts/Features/Game/Screen/LightbulbHintPresenter.h"
#include "Scripts/Features/Game/Screen/TutorialHandler.h"
#include "Tests/GameScreen/RecordingGameView.h"
#include "Tests/Support/FrameFixture.h"

namespace GameScreenTests {
namespace {

// Builds a bottle from a list of colours, one Water per colour. The first Water argument is the
// bottle's id times ten plus the position, so bottle 5 with {1, 2} gets 50 and 51, and bottle 7
// gets 70 and 71. The numbers stay distinct across bottles as long as none has more than ten
// entries.
Bottle MakeBottle(std::int32_t id, std::vector<std::int32_t> colors) {
    std::vector<Water> content;
    std::int32_t k = 0;
    for (auto c : colors)
        content.emplace_back(id * 10 + k++, c, 1, false);
    return Bottle(id, 4, 4, std::move(content));
}

// The ids 5, 7 and 9 differ from the positions 0, 1 and 2, so code that mistook one for the other
// would fail the tests.
Level FirstLevel() { return Level(0, {MakeBottle(5, {1, 2}), MakeBottle(7, {2, 1}), MakeBottle(9, {})}); }

TEST(TutorialHandlerTest, TheFirstLevelLetsOnlyThePointedBottlesBeTappedUntilThePourStarts) {
    RecordingGameView view;
    TutorialHandler tutorial;
    tutorial.SetView(&view);
    tutorial.OnSetCurrentLevel(FirstLevel());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetFingerPointerEnabled true", "SetFingerPointerBottle 5",
                                                    "SetHint Click to Select Tube", "SetHintEnabled true"}));
    // Only the bottle under the pointer may be tapped; the empty bottle 9 is barred as firmly as
    // the target 7.
    EXPECT_TRUE(tutorial.IsBottleCanBeSelected(5));
    EXPECT_FALSE(tutorial.IsBottleCanBeSelected(7));
    EXPECT_FALSE(tutorial.IsBottleCanBeSelected(9));

    // Emptied before each step, so the next comparison sees only the calls that step caused.
    view.Clear();
    // Another bottle's state means nothing to the tutorial.
    tutorial.OnBottleViewStateChanged(7, BottleViewState::Selected);
    EXPECT_TRUE(view.calls.empty());
    tutorial.OnBottleViewStateChanged(5, BottleViewState::Selected);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetFingerPointerEnabled true", "SetFingerPointerBottle 7",
                                                    "SetHint Click to Pour Water", "SetHintEnabled true"}));
    // The permission moves along with the pointer: once 5 is selected it is barred, so a second
    // tap cannot put it down again.
    EXPECT_FALSE(tutorial.IsBottleCanBeSelected(5));
    EXPECT_TRUE(tutorial.IsBottleCanBeSelected(7));

    view.Clear();
    // The target starting to fill ends the guidance. The pointer and the hint are hidden, and
    // every bottle of the level is open to taps, including 9, which was never pointed at.
    tutorial.OnBottleViewStateChanged(7, BottleViewState::PouringIn);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetFingerPointerEnabled false", "SetHintEnabled false"}));
    for (auto id : {5, 7, 9})
        EXPECT_TRUE(tutorial.IsBottleCanBeSelected(id));
}

TEST(TutorialHandlerTest, TheSecondLevelStatesTheRuleAndLaterLevelsHideIt) {
    RecordingGameView view;
    TutorialHandler tutorial;
    tutorial.SetView(&view);
    // The same bottles under index 1: the index alone makes the difference between the guided
    // level and the one that only shows a rule.
    tutorial.OnSetCurrentLevel(Level(1, FirstLevel().Bottles()));
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"SetFingerPointerEnabled false",
                                        "SetHint Only SAME COLOR water\ncan be poured on top of each other",
                                        "SetHintEnabled true"}));
    // Bottle 7 was barred at the start of the first level; here no bottle is pointed at, and it
    // may be tapped at once.
    EXPECT_TRUE(tutorial.IsBottleCanBeSelected(7));
    view.Clear();
    tutorial.OnBottleViewStateChanged(5, BottleViewState::PouringOut);
    EXPECT_TRUE(view.calls.empty()) << "the rule text stays until the level changes";
    tutorial.OnSetCurrentLevel(Level(2, FirstLevel().Bottles()));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetFingerPointerEnabled false", "SetHintEnabled false"}));
}

// No SetView call is made, so the handler has to skip its messages and still keep track of the
// step it is at.
TEST(TutorialHandlerTest, WithoutAViewTheRulesStillHold) {
    TutorialHandler tutorial;
    tutorial.OnSetCurrentLevel(FirstLevel());
    EXPECT_FALSE(tutorial.IsBottleCanBeSelected(9));
    tutorial.OnBottleViewStateChanged(5, BottleViewState::Selected);
    // The step moved from bottle 5 to bottle 7 though there was no view to show it.
    EXPECT_TRUE(tutorial.IsBottleCanBeSelected(7));
}

class RecordingHintView : public ILightbulbHintView {
public:
    std::vector<std::string> calls;
    void SetHintText(const std::string& text) override { calls.push_back("text " + text); }
    void SetActiveBottles(bool active) override { calls.push_back(active ? "bottles on" : "bottles off"); }
    // Records the order in which the bottles are handed over, which is what the case with an empty
    // source checks.
    void SetBottles(const Bottle& from, const Bottle& to) override {
        calls.push_back("bottles " + std::to_string(from.Id()) + " " + std::to_string(to.Id()));
    }
    void Close() override { calls.push_back("close"); }
};

TEST(LightbulbHintPresenterTest, TheSentenceAndTheBottlesFollowTheHint) {
    struct Case {
        std::optional<LightbulbHint> hint;
        std::vector<std::string> expected;
    };
    // Each case pairs a hint with the full list of calls. The sentence depends on whether one of
    // the bottles is empty, and without a hint the bottles are switched off and SetBottles is not
    // called.
    const Case cases[] = {
        {std::nullopt, {"bottles off", "text No moves available"}},
        {LightbulbHint(MakeBottle(1, {3}), MakeBottle(2, {3})),
         {"bottles on", "bottles 1 2", "text Pour from the first flask into the second"}},
        {LightbulbHint(MakeBottle(1, {3}), MakeBottle(2, {})),
         {"bottles on", "bottles 1 2", "text Pour from the first flask into empty flask"}},
        // An empty source is shown second.
        {LightbulbHint(MakeBottle(1, {}), MakeBottle(2, {3})),
         {"bottles on", "bottles 2 1", "text Pour from the first flask into empty flask"}},
    };
    for (const auto& c : cases) {
        // A new view and presenter for each case, so no call from one case appears in the next.
        RecordingHintView view;
        LightbulbHintPresenter presenter;
        presenter.AttachView(&view);
        presenter.OnCreateView(LightbulbHintViewModel(c.hint));
        EXPECT_EQ(view.calls, c.expected);
    }
    RecordingHintView view;
    LightbulbHintPresenter presenter;
    presenter.AttachView(&view);
    // No view model at all, unlike the first case, which passes a view model without a hint; both
    // must end in the same two calls.
    presenter.OnCreateView(std::nullopt);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"bottles off", "text No moves available"}));
}

TEST(LightbulbHintPresenterTest, CloseReachesOnlyAnAttachedView) {
    RecordingHintView view;
    LightbulbHintPresenter presenter;
    presenter.AttachView(&view);
    presenter.OnCloseButtonClick();
    // The second click comes after the view is detached and must be dropped, so exactly one
    // "close" remains.
    presenter.DetachView();
    presenter.OnCloseButtonClick();
    EXPECT_EQ(view.calls, std::vector<std::string>{"close"});
}

class GameHeaderViewTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        object = Platform::GameObject::Create("Header");
        group = object->AddComponent<Platform::UI::CanvasGroup>();
        header = object->AddComponent<GameHeaderView>();
        // The header is given its canvas group by hand, and the tests read the alpha from that
        // same group.
        header->SetCanvas(group);
    }
    std::shared_ptr<Platform::GameObject> object;
    std::shared_ptr<Platform::UI::CanvasGroup> group;
    std::shared_ptr<GameHeaderView> header;
};

TEST_F(GameHeaderViewTest, AFadeMovesTheAlphaOverAThirdOfASecond) {
    // Hiding without animation sets the alpha to 0 at once, which gives the fade a known starting
    // point.
    header->SetVisible(false, false);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    header->SetVisible(true, true);
    // Input is allowed as soon as the fade begins, not when it ends.
    EXPECT_TRUE(group->Interactable());
    Frames(9);
    // A band around the middle is checked and not an exact value: it shows that the fade is under
    // way after 9 frames. After 19 in all it has to be finished, at exactly 1.
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 0.7f);
    Frames(10);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_FALSE(header->IsFading());
}

TEST_F(GameHeaderViewTest, ShowingWithoutAnimationStopsARunningFade) {
    header->SetVisible(false, false);
    header->SetVisible(true, true);
    Frames(5);
    header->SetVisible(true, false);
    EXPECT_FALSE(header->IsFading());
    EXPECT_EQ(group->Alpha(), 1);
    // These 30 frames are more than the 19 in which the test above sees a whole fade end, so a
    // fade that was still running would have shown itself in the alpha.
    Frames(30);
    EXPECT_EQ(group->Alpha(), 1);
    // An inactive header is made active when asked to show.
    object->SetActive(false);
    header->SetVisible(false, true);
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace
}  // namespace GameScreenTests
