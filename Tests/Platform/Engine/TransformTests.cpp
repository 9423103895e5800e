/*
 * Checks the arithmetic of transforms: how local values combine with those of the parents, how
 * rectangles come from anchors, pivot and offsets, and how rotations are read back. The tests on
 * objects build a small tree, set local or world values and compare the derived ones with results
 * worked out by hand. There is no canvas here, so a root rectangle is centred on the world origin.
 */
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Tests/Support/FrameFixture.h"

namespace {

using namespace Platform;

class TransformTest : public TestSupport::FrameFixture {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    auto parent = GameObject::Create("P");
    auto& pt = parent->GetTransform();
    pt.SetLocalPosition({100, 50, 0});
    pt.SetLocalEulerAngles({0, 0, 90});
    pt.SetLocalScale({2, 2, 1});
    auto child = GameObject::Create("C", parent.get());
    child->GetTransform().SetLocalPosition({10, 0, 0});
    // Scale comes first, then rotation, then translation: (10, 0) doubles to (20, 0), turns by 90
    // degrees to (0, 20) and lands at (100, 50 + 20).
    ExpectNear(child->GetTransform().Position(), {100, 70, 0});
    EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90, 1e-3);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    child->GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child->GetTransform().Position(), {0, 0, 0});
    child->GetTransform().SetRotation(Quaternion::Identity());
    // No world rotation under a parent turned by 90 needs a local -90, which reads back as 270.
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().z, 270, 1e-3);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    auto a = GameObject::Create("A");
    a->GetTransform().SetLocalPosition({100, 0, 0});
    auto b = GameObject::Create("B");
    b->GetTransform().SetLocalPosition({30, 40, 0});
    b->SetParent(a.get());
    ExpectNear(b->GetTransform().Position(), {30, 40, 0});
    // 30 - 100 = -70: the local position takes up the parent's offset so that the world position
    // can stay.
    ExpectNear(b->GetTransform().LocalPosition(), {-70, 40, 0});
    auto c = GameObject::Create("C");
    c->GetTransform().SetLocalPosition({5, 5, 0});
    // Here the local (5, 5) is kept instead, and the world position shifts by the parent's 100.
    c->SetParent(a.get(), KeepWorld::No);
    ExpectNear(c->GetTransform().Position(), {105, 5, 0});
}

TEST_F(TransformTest, RectanglesFollowAnchorsPivotAndOffsets) {
    auto parent = GameObject::Create("Parent");
    auto& prt = parent->GetRectTransform();
    prt.SetSizeDelta({400, 200});
    auto child = GameObject::Create("Child", parent.get());
    auto& rt = child->GetRectTransform();
    rt.SetStretch();
    EXPECT_EQ(rt.Size(), Vector2(400, 200));
    // The parent spans x -200 to 200 and y -100 to 100. The offsets move the corners inward: x =
    // -200 + 10, y = -100 + 20, width 400 - 10 - 30, height 200 - 20 - 40.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.Size(), Vector2(360, 140));
    Rect world = rt.WorldRect();
    EXPECT_NEAR(world.x, -190, 1e-3);
    EXPECT_NEAR(world.y, -80, 1e-3);

    // Anchored at the parent's upper-left corner with a top-left pivot.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({50, 60});
    rt.SetAnchoredPosition({5, -5});
    // The anchor corner is (-200, 100), so the top left lies at (-195, 95) and the 50 x 60
    // rectangle spans x -195 to -145 and y 35 to 95.
    Rect r = rt.WorldRect();
    EXPECT_NEAR(r.x, -195, 1e-3);
    EXPECT_NEAR(r.Max().y, 95, 1e-3);
    EXPECT_TRUE(rt.ContainsWorldPoint({-190, 90}));
    EXPECT_FALSE(rt.ContainsWorldPoint({-100, 90}));

    // The parent grows: a stretched child grows with it and hears about it.
    rt.SetStretch();
    prt.SetSizeDelta({800, 200});
    EXPECT_EQ(rt.Size(), Vector2(800, 200));
}

class SizeWatcher : public Component {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(TransformTest, OnlyRectanglesThatChangeSizeAreNotified) {
    auto parent = GameObject::Create("Parent");
    auto stretched = GameObject::Create("Stretched", parent.get());
    stretched->GetRectTransform().SetStretch();
    auto fixed = GameObject::Create("Fixed", parent.get());
    // Added after SetStretch, so the counters see only what the parent's changes cause.
    auto s = stretched->AddComponent<SizeWatcher>();
    auto f = fixed->AddComponent<SizeWatcher>();
    parent->GetRectTransform().SetSizeDelta({300, 300});
    EXPECT_EQ(s->changes, 1);
    EXPECT_EQ(f->changes, 0);
    parent->GetRectTransform().SetAnchoredPosition({10, 10});
    EXPECT_EQ(s->changes, 1);
}

TEST_F(TransformTest, QuaternionAnglesAndInterpolation) {
    auto q = Quaternion::Euler(0, 0, -135);
    // -135 reads back as its positive equal, 360 - 135 = 225, while Angle below gives the short
    // way round.
    EXPECT_NEAR(q.EulerAngles().z, 225, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 135, 1e-2);
    auto half = Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.EulerAngles().z, 45, 1e-2);
    // A positive z angle turns counterclockwise, taking the x axis onto the y axis.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

}  // namespace
