/*
 * Drives a scroll view with synthetic pointer input, one frame at a time, and checks where its
 * content ends up. SetUp builds a 400 x 400 view over content 2000 high and hooks a listener that
 * counts the reported positions and keeps the last one. The tests then drag, fling or set the
 * position and read the content's anchored y, which rests between 0 at the top and 1600 at the
 * bottom.
 */
#include <gtest/gtest.h>

#include "Platform/UI/RectMask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/SyntheticInput.h"
#include "Tests/Platform/Engine/UiFixture.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

class ScrollRectTest : public EngineTests::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto canvas = MakeCanvas("Canvas", 0);
        auto view = MakeBox("View", canvas.get(), {500, 500}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        view->AddComponent<RectMask>();
        content = GameObject::Create("Content", view.get());
        auto& rt = content->GetRectTransform();
        // Anchored to the view's top edge with a top pivot, so y is how far the content has been
        // pushed up; the range is 2000 - 400 = 1600.
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 2000});
        rt.SetAnchoredPosition({0, 0});
        scroll->SetContent(ObjectRef<RectTransform>(&rt));
        scroll->OnValueChanged().AddListener([this](Vector2 p) {
            ++changes;
            last = p;
        });
    }
    float Y() const { return content->GetRectTransform().AnchoredPosition().y; }

    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<GameObject> content;
    int changes = 0;
    Vector2 last;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4) << "starts at the top";
    SyntheticInput::PointerDown({500, 400});
    Frame();
    // The finger travels 10 x 30 = 300, and the first 30 go to starting the drag.
    for (int i = 1; i <= 10; ++i) {
        SyntheticInput::PointerMove({500, 400 + 30.0f * i});
        Frame();
    }
    // The move that passes the drag threshold starts the drag; the content follows from there.
    EXPECT_NEAR(Y(), 270, 1);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_GT(changes, 0);
    // Normalized y is 1 at the top and falls as the content moves up, here to about 1 - 270 / 1600
    // = 0.83.
    EXPECT_LT(last.y, 1);
    SyntheticInput::PointerUp({500, 700});
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, AfterAFlingTheContentGlidesOnAndSlowsToAStop) {
    SyntheticInput::Drag(Vector2{500, 300}, Vector2{500, 600}, 6);
    float released = Y();
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 500);
    Frame();
    float first = Y() - released;
    EXPECT_GT(first, 0) << "inertia carries the content on";
    Frames(30);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(400);
    // Exact, not near: a speed that only shrank by a factor each frame would still be above zero
    // here.
    EXPECT_EQ(scroll->Velocity().y, 0);
    float rest = Y();
    Frames(5);
    EXPECT_EQ(Y(), rest);
    EXPECT_LE(rest, 1600 + 0.5f) << "never past the bottom once settled";
}

TEST_F(ScrollRectTest, DraggingPastTheEdgeStretchesAndSpringsBack) {
    SyntheticInput::Drag(Vector2{500, 700}, Vector2{500, 400}, 6);
    float pulled = Y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -290) << "elastic pull moves less than the finger";
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBoundsAndNormalizedPositionIsSettable) {
    scroll->SetMovementType(MovementType::Clamped);
    SyntheticInput::Drag(Vector2{500, 700}, Vector2{500, 400}, 6);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // y is (1 - position) x 1600, so 0 gives 1600 and 0.5 gives 800.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1600, 0.5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 800, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4);
}

}  // namespace
