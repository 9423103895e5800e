/*
 * Sends synthetic pointer and key input into small canvases and checks which object receives it.
 * Buttons placed at the same point compete for a tap, so a counter per button shows who won;
 * canvas order, nesting and canvas groups are varied between taps. Further tests cover the press,
 * release and drag sequence, the frame timing of keys, and a button destroyed by its own click.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/InputRouter.h"
#include "Platform/UI/PointerHandlers.h"
#include "Platform/UI/SyntheticInput.h"
#include "Tests/Platform/Engine/UiFixture.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

class InputRoutingTest : public EngineTests::UiFixture {
protected:
    // The listener keeps a reference to clicks, so the caller's counter must still exist whenever
    // the button is clicked.
    std::shared_ptr<Button> MakeButton(const std::string& name, GameObject* parent, Vector2 centre, int& clicks) {
        auto o = MakeBox(name, parent, centre, {200, 200});
        auto b = o->AddComponent<Button>();
        b->OnClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(InputRoutingTest, ATapGoesToTheTopmostCanvasNotTheFirstMade) {
    int low = 0, high = 0;
    // The canvas with the higher order is made first, so creation order and sorting order would
    // pick different winners.
    auto top = MakeCanvas("Top", 10);
    auto bottom = MakeCanvas("Bottom", 0);
    MakeButton("B", top.get(), {500, 500}, high);
    MakeButton("A", bottom.get(), {500, 500}, low);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // Within one canvas the last drawn wins; raising the lower canvas flips the outcome.
    bottom->GetComponent<Canvas>()->SetSortingOrder(20);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
}

TEST_F(InputRoutingTest, ANestedCanvasSortsOnItsOwnOnlyWithOverrideSorting) {
    int nested = 0, sibling = 0;
    auto low = MakeCanvas("Low", 0);
    auto high = MakeCanvas("High", 10);
    MakeButton("Sibling", high.get(), {500, 500}, sibling);
    auto inner = GameObject::Create("Inner", low.get());
    auto innerCanvas = inner->AddComponent<Canvas>();
    // The order 50 would beat High's 10 if it counted. Until override is switched on, Inner goes
    // by the 0 of Low and loses.
    innerCanvas->SetSortingOrder(50);
    MakeButton("Nested", inner.get(), {500, 500}, nested);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(sibling, 1) << "without override the nested canvas sorts with its parent";
    innerCanvas->SetOverrideSorting(true);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(sibling, 1);
}

TEST_F(InputRoutingTest, CanvasGroupsLetPointersThroughOrStopInteraction) {
    int under = 0, over = 0;
    auto canvas = MakeCanvas("Canvas", 0);
    MakeButton("Under", canvas.get(), {500, 500}, under);
    auto panel = GameObject::Create("Panel", canvas.get());
    auto group = panel->AddComponent<CanvasGroup>();
    MakeButton("Over", panel.get(), {500, 500}, over);

    // Over is drawn after Under at the same point and would normally take the tap; this setting
    // takes the whole panel out of the hit test.
    group->SetBlocksRaycasts(false);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(under, 1) << "a group that does not block lets the tap reach what lies beneath";
    EXPECT_EQ(over, 0);

    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(over, 0) << "a non-interactable group still catches the tap but its button does nothing";
    EXPECT_EQ(under, 1);

    group->SetInteractable(true);
    SyntheticInput::Tap(Vector2{500, 500});
    EXPECT_EQ(over, 1);
}

TEST_F(InputRoutingTest, AClickNeedsTheReleaseOverTheButtonAndNoDrag) {
    int clicks = 0;
    auto canvas = MakeCanvas("Canvas", 0);
    auto button = MakeButton("Button", canvas.get(), {500, 500}, clicks);
    int presses = 0, releases = 0;
    button->OnPress().AddListener([&] { ++presses; });
    button->OnRelease().AddListener([&] { ++releases; });

    SyntheticInput::PointerDown({500, 500});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    // The button is 200 wide around 500 and so reaches from 400 to 600; 900 is well outside. The
    // release is still reported to the button that was pressed, but no click follows.
    SyntheticInput::PointerUp({900, 900});
    Frame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    EXPECT_TRUE(SyntheticInput::Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    // Tap reports whether it found something to tap, not whether a click came of it: true for a
    // button that ignores it, false for a path without an object.
    EXPECT_TRUE(SyntheticInput::Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(SyntheticInput::Tap("Canvas/Missing"));
}

// Sits on the list, the parent of the button under the pointer, and so shows that a drag climbs to
// the nearest ancestor that handles it. The total sums the deltas to tell how much movement
// arrived.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int begins = 0, drags = 0, ends = 0;
    Vector2 total;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& d) override {
        ++drags;
        total += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

TEST_F(InputRoutingTest, ADragOverAButtonGoesToTheDragHandlerAboveAndCancelsTheClick) {
    int clicks = 0;
    auto canvas = MakeCanvas("Canvas", 0);
    auto list = MakeBox("List", canvas.get(), {500, 500}, {800, 800});
    auto recorder = list->AddComponent<DragRecorder>();
    MakeButton("Item", list.get(), {500, 500}, clicks);

    SyntheticInput::Drag(Vector2{500, 500}, Vector2{500, 700}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(recorder->begins, 1);
    EXPECT_EQ(recorder->ends, 1);
    EXPECT_GE(recorder->drags, 3);
    // Four steps over 200 units are 50 each, and the step that begins the drag may or may not be
    // delivered. 150 with a tolerance of 51 accepts both 150 and 200.
    EXPECT_NEAR(recorder->total.y, 200 - 50, 51) << "moves after the drag began are delivered";

    // A short move under the threshold is still a click.
    SyntheticInput::Drag(Vector2{500, 500}, Vector2{503, 504}, 2);
    // The move of 3 and 4 is 5 units long, too short to begin a drag, so begins stays at 1.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->begins, 1);
}

TEST_F(InputRoutingTest, TheBackKeyIsDownForExactlyOneFrame) {
    Input::PostKey(KeyCode::Escape, true);
    // A posted key is only queued; polling sees it once the next frame has begun.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::PostKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputRoutingTest, AButtonThatDestroysItselfOnClickFinishesSafely) {
    auto canvas = MakeCanvas("Canvas", 0);
    int clicks = 0;
    auto button = MakeButton("Close", canvas.get(), {500, 500}, clicks);
    ObjectRef<GameObject> self = button->GetGameObject();
    // Runs after the counting listener and destroys the button's object while the click is still
    // being delivered. The reference is captured by value and does not keep the object alive.
    button->OnClick().AddListener([self] {
        if (auto* o = self.Get()) o->DestroyImmediate();
    });
    // Gives up the test's own hold on the button, so that it cannot keep the component alive
    // during the click.
    button.reset();
    EXPECT_TRUE(SyntheticInput::Tap("Canvas/Close"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(self.IsAlive());
}

}  // namespace
