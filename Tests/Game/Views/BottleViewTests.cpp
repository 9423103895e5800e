/*
 * Checks the geometry and state rules of a single bottle view: how layers map to anchors, how a
 * reduced bottle is cut, how water behaves under tilt, and when selecting or adding water is
 * refused. Most tests show one or two hand-made bottles, drive the view directly and read back its
 * transforms or meshes. Mesh checks run a frame after turning the bottle, so they read water drawn
 * for the new angle. Water ids follow the bottle and the layer's place from the bottom: bottle 1
 * has 10 and 11, bottle 3 starts at 30.
 */
#include <cmath>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Core/Mathf.h"
#include "Platform/Core/Quaternion.h"
#include "Scripts/Features/Game/Views/WaterViewPool.h"
#include "Scripts/Features/Game/Views/BottleTemplate.h"
#include "Tests/Game/Views/BoardFixture.h"

namespace BoardTests {
namespace {

using Platform::Haptics::HapticKind;

TEST_F(BoardFixture, LayersStackBottomFirstAndTheFootLayerGrowsFromNothing) {
    ShowBottles({MakeBottle(1, {{1, 2}, {2, 1}})});
    auto view = View(1);
    auto& bottom = view->WatersViews()[0]->WaterTransform();
    auto& top = view->WatersViews()[1]->WaterTransform();
    // Anchors are shares of a capacity of four: two units fill 0 to 2/4, and the next unit reaches
    // 3/4.
    EXPECT_FLOAT_EQ(bottom.AnchorMax().y, 0.5f);
    EXPECT_FLOAT_EQ(top.AnchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(top.AnchorMax().y, 0.75f);
    // The lowest layer reaches 50 below its anchor to fill the foot of the bottle.
    EXPECT_FLOAT_EQ(bottom.OffsetMin().y, -50);
    EXPECT_FLOAT_EQ(bottom.OffsetMax().y, 0);

    // From here the volume is given as a share of the bottle, not in units. The top offset closes
    // the foot as the layer shrinks: the three values checked fit -50 * (1 - v / 0.5), so 0.25
    // gives -25. Without this an emptied layer would still show 50 of water in the foot.
    auto handler = view->GetWaterHandler(10);
    handler.SetWaterVolume(0);
    EXPECT_FLOAT_EQ(bottom.AnchorMax().y, 0);
    EXPECT_FLOAT_EQ(bottom.OffsetMax().y, -50);  // no height at all
    handler.SetWaterVolume(0.25f);
    EXPECT_FLOAT_EQ(bottom.OffsetMax().y, -25);
    handler.SetWaterVolume(0.5f);
    EXPECT_FLOAT_EQ(bottom.OffsetMax().y, 0);  // full height with the foot
}

TEST_F(BoardFixture, AReducedBottleIsCutAtItsCapacityAndAFullOneIsNot) {
    ShowBottles({MakeBottle(1, {{1, 1}}, 1, 4), MakeBottle(2, {{1, 4}})});
    auto reduced = View(1);
    auto full = View(2);
    EXPECT_TRUE(reduced->CutLine()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(full->CutLine()->GetGameObject().ActiveSelf());
    // Capacity 1 of 4 gives the water mask exactly a quarter, while the glass body has to show
    // more than that.
    EXPECT_FLOAT_EQ(reduced->WaterMask()->FillAmount(), 0.25f);
    EXPECT_GT(reduced->Render()->FillAmount(), 0.25f);
    // The cut line stands at the body's fill.
    Platform::Vector3 corners[4];
    reduced->Render()->GetRectTransform().GetWorldCorners(corners);
    // Corners 0 and 1 are the bottom and top of the left edge, so the fill share interpolates
    // between their heights in world space.
    const float expectedY = corners[0].y + (corners[1].y - corners[0].y) * reduced->Render()->FillAmount();
    EXPECT_NEAR(reduced->CutLine()->Position().y, expectedY, 0.01f);

    // Move progress must leave a bottle of full capacity where it is; only the reduced one has its
    // lower edge raised.
    const auto before = full->Render()->GetRectTransform().OffsetMin();
    full->SetMoveProgress(1, true);
    EXPECT_EQ(full->Render()->GetRectTransform().OffsetMin(), before);
    reduced->SetMoveProgress(1, true);
    EXPECT_GT(reduced->Render()->GetRectTransform().OffsetMin().y, 0);
}

TEST_F(BoardFixture, TiltingKeepsTheWaterLevelAndShiftsItByTheTemplateOffset) {
    ShowBottles({MakeBottle(1, {{1, 2}})});
    auto view = View(1);
    auto& water = view->WaterTransform();
    const float rest = water.Position().y;
    const auto shipped = BottleTemplate::Load(BottleTemplate::DefaultId);
    ASSERT_TRUE(shipped);
    // The template's offset is in local units; the scale turns it into the world units that
    // Position() uses.
    const float rise = shipped->rotationOffetMax * view->GetTransform().LossyScale().x;
    view->SetBottleRotation(Platform::Quaternion::Euler(0, 0, 90));
    // Subtracting the nearest whole turn makes 359.99 count as -0.01, so level water passes on
    // either side of zero.
    EXPECT_NEAR(std::fabs(water.EulerAngles().z - 360.0f * std::round(water.EulerAngles().z / 360.0f)), 0,
                0.01f);
    auto reference =
        view->ContentTransform().GetGameObject().FindChild("WaterReference")->GetTransform().Position();
    EXPECT_NEAR(water.Position().y - reference.y, rise, 0.05f);
    view->SetBottleRotation(Platform::Quaternion::Euler(0, 0, 30));
    // Read again because the reference point turns with the bottle's content. At 30 degrees the
    // expected share is 0.3 of the full rise, slightly below 30 / 90.
    reference =
        view->ContentTransform().GetGameObject().FindChild("WaterReference")->GetTransform().Position();
    EXPECT_NEAR(water.Position().y - reference.y, 0.3f * rise, 0.05f);
    view->SetBottleRotation(Platform::Quaternion::Identity());
    EXPECT_NEAR(water.Position().y, rest, 0.01f);
}

TEST_F(BoardFixture, TiltedWaterIsCutToTheBottlesInside) {
    ShowBottles({MakeBottle(1, {{1, 3}})});
    auto view = View(1);
    view->SetBottleRotation(Platform::Quaternion::Euler(0, 0, 60));
    Frame();
    auto outline = view->WaterClipOutline();
    auto& idle = *view->WatersViews()[0]->Idle();
    const auto& mesh = idle.GetMesh();
    ASSERT_FALSE(mesh.Empty());
    auto toWorld = idle.GetRectTransform().LocalToWorld();
    for (const auto& vertex : mesh.Vertices()) {
        auto p = toWorld.MultiplyPoint({vertex.position.x, vertex.position.y, 0});
        // A point is inside a convex, counter-clockwise outline when it lies to the left of every
        // edge. For the edge (0,0) to (10,0), the point (5,2) gives 10 * 2 = 20 and (5,-1) gives
        // -10. The modulo closes the outline from the last corner to the first. The slack of 0.5
        // is edge length times distance, so on that edge it allows 0.05.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            auto a = outline[i], b = outline[(i + 1) % outline.size()];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            EXPECT_GE(cross, -0.5f) << "a water vertex lies outside the bottle";
        }
    }
}

// Level water settles in the lowest part of a tilted bottle, where a pour tilts it.
TEST_F(BoardFixture, TiltedWaterLiesInTheLowerEndOfTheBottle) {
    ShowBottles({MakeBottle(1, {{1, 1}, {2, 1}})});
    auto view = View(1);
    const float unit = view->GetTransform().LossyScale().x;
    // Steep angles on both sides, because the lower end of the bottle changes with the sign of the
    // tilt.
    for (float angle : {62.0f, 75.0f, 90.0f, -70.0f}) {
        view->SetBottleRotation(Platform::Quaternion::Euler(0, 0, angle));
        Frame();
        float lowestInside = 1e9f;
        for (auto p : view->WaterClipOutline())
            lowestInside = std::min(lowestInside, p.y);
        auto& idle = *view->WatersViews()[0]->Idle();
        ASSERT_FALSE(idle.GetMesh().Empty()) << angle;
        auto toWorld = idle.GetRectTransform().LocalToWorld();
        float lowestWater = 1e9f;
        for (const auto& vertex : idle.GetMesh().Vertices())
            lowestWater = std::min(lowestWater, toWorld.MultiplyPoint({vertex.position.x, vertex.position.y, 0}).y);
        // Only a gap above the lowest inside point counts here; water that leaves the outline is
        // the concern of the test before this one.
        EXPECT_LT(lowestWater - lowestInside, 25 * unit) << "water floats above the bottom at " << angle;
    }
}

TEST_F(BoardFixture, SelectingLiftsWithFeedbackOnceAndRefusesAPouringBottle) {
    ShowBottles({MakeBottle(1, {{1, 2}}), MakeBottle(2, {{1, 1}})});
    auto view = View(1);
    int reports = 0;
    board->OnBoardBottleStateListener = [&](GameBoardView&, BottleView&) { ++reports; };
    const auto sounds = Platform::Audio::AudioPlayer::PlayRequestCount();
    view->SetSelected(true);
    // Repeating the current selection has to be silent: one report, one haptic and one sound in
    // total.
    view->SetSelected(true);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Platform::Haptics::Haptics::RecordedCount(HapticKind::Selection), 1u);
    EXPECT_EQ(Platform::Audio::AudioPlayer::PlayRequestCount(), sounds + 1);
    // Only part of the path is compared, so the test accepts any clip whose name continues from
    // this prefix.
    EXPECT_NE(Platform::Audio::AudioPlayer::LastRequestedPath().find("Sounds/Selection_0"),
              std::string::npos);
    RunFor(0.2);
    EXPECT_NEAR(view->ContentTransform().AnchoredPosition().y, 60, 0.01f);

    auto other = View(2);
    other->SetBottlePouringState(BottleViewState::PouringIn);
    try {
        other->SetSelected(true);
        // FAIL above returns from the test, so it is reached only if nothing was thrown. The
        // message joins the object's name and the bottle id with a dot.
        FAIL();
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Bottle " + other->GetGameObject().Name() + ".2 can not be selected: is pouring!");
    }
    // Selected is not a pouring state, so the argument itself is rejected, with a different
    // exception type from the refused selection above.
    EXPECT_THROW(other->SetBottlePouringState(BottleViewState::Selected), Platform::ArgumentException);
}

TEST_F(BoardFixture, WaterIdsAreUniqueInABottleAndMissingOnesAreNamed) {
    ShowBottles({MakeBottle(3, {{1, 2}})});
    auto view = View(3);
    auto pool = WaterViewPool::Instance();
    auto water = pool->Pop(view->WaterContainer().GetGameObject());
    // Bottle 3 already holds layer 30, so this second view with the same id has to be turned away.
    water->SetWaterId(30);
    try {
        view->AddWaterView(water);
        FAIL();
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Water with id 30 already present in " + view->GetGameObject().Name() + ".3");
    }
    try {
        view->GetWaterHandler(77);
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Water with id 77 not found in bottle view 3");
    }
    // The refused view never joined the bottle, so the test still has to hand it back to the pool.
    pool->Push(water);
}

}  // namespace
}  // namespace BoardTests
