/*
 * Checks the meshes, layouts, particles, text runs and loaded assets behind UI elements, without
 * looking at pixels. The UI tests place boxes on a 1000 x 1000 screen through the fixture, change
 * settings and read back mesh bounds or world rectangles; layout changes take effect either by
 * running a frame or by forcing a rebuild. The sprite and audio tests stand outside the fixture
 * and work on static state, which they reset or compare with an earlier reading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Core/Random.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/RichText.h"
#include "Tests/Platform/Engine/UiFixture.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

class UiElementTest : public EngineTests::UiFixture {};

// Starts from inverted extremes so that the first vertex sets both corners. A mesh without
// vertices would give back those extremes, so check Empty() for that case.
Rect Bounds(const Mesh& mesh) {
    Vector2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
    for (auto& v : mesh.Vertices()) {
        mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y)};
        mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y)};
    }
    return Rect::MinMax(mn, mx);
}

TEST_F(UiElementTest, FilledImagesShowTheFilledShareFromTheirOrigin) {
    auto canvas = MakeCanvas("Canvas", 0);
    auto image = MakeBox("Bar", canvas.get(), {500, 500}, {200, 100})->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillAmount(0.25f);
    // The mesh is in local units around the centre, x -100 to 100 and y -50 to 50. A quarter from
    // the bottom is 25 high and starts at -50.
    Rect r = Bounds(image->GetMesh());
    EXPECT_NEAR(r.y, -50, 1e-4);
    EXPECT_NEAR(r.height, 25, 1e-4);
    // The texture is cut at the same share as the shape, not squeezed into it.
    EXPECT_NEAR(image->GetMesh().Vertices()[2].uv.y, 0.25f, 1e-5);

    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(FillOrigin::Right);
    r = Bounds(image->GetMesh());
    // The amount is still 0.25: a quarter of 200, measured from the right edge, is 50 to 100.
    EXPECT_NEAR(r.x, 50, 1e-4);
    EXPECT_NEAR(r.Max().x, 100, 1e-4);

    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(FillOrigin::RadialTop);
    image->SetFillAmount(0.25f);
    // Clockwise from the top, a quarter covers the upper-right quadrant only.
    r = Bounds(image->GetMesh());
    EXPECT_NEAR(r.x, 0, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-3);
    EXPECT_NEAR(r.Max().x, 100, 1e-3);
    EXPECT_NEAR(r.Max().y, 50, 1e-3);
    // Turning the other way, the quarter covers the upper-left quadrant, so the left bound becomes
    // -100.
    image->SetFillClockwise(false);
    EXPECT_NEAR(Bounds(image->GetMesh()).x, -100, 1e-3);

    // Zero leaves no geometry at all, and an amount above 1 is held at 1.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetMesh().Empty());
    image->SetFillAmount(5);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(UiElementTest, RowsAndColumnsPlaceTheirActiveChildren) {
    auto canvas = MakeCanvas("Canvas", 0);
    auto row = MakeBox("Row", canvas.get(), {500, 500}, {600, 100});
    auto layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetPadding({20, 0, 0, 0});
    for (int i = 0; i < 3; ++i) {
        auto child = GameObject::Create("C" + std::to_string(i), row.get());
        child->GetRectTransform().SetSizeDelta({100, 50});
    }
    row->FindChild("C1")->SetActive(false);
    Frame();
    auto left = [&](const char* name) { return row->FindChild(name)->GetRectTransform().WorldRect().x; };
    // The row is 600 wide around x = 500, so its left edge is at 200.
    EXPECT_NEAR(left("C0"), 200 + 20, 1e-3);
    EXPECT_NEAR(left("C2"), 200 + 20 + 100 + 10, 1e-3) << "a hidden child takes no room";

    // Showing it again is picked up in the next frame.
    row->FindChild("C1")->SetActive(true);
    Frame();
    // C0 and C1 both count now, each 100 wide plus 10 of spacing: 220 + 220 = 440.
    EXPECT_NEAR(left("C2"), 200 + 20 + 2 * 110, 1e-3);

    auto column = MakeBox("Column", canvas.get(), {500, 500}, {300, 400});
    auto vertical = column->AddComponent<VerticalLayoutGroup>();
    vertical->SetChildControlWidth(true);
    vertical->SetChildControlHeight(true);
    vertical->SetChildForceExpandWidth(true);
    vertical->SetChildAlignment(TextAnchor::UpperCenter);
    auto item = GameObject::Create("Item", column.get());
    item->AddComponent<LayoutElement>()->SetPreferredHeight(80);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    // The column's top edge is at 500 + 200 = 700. The width is expanded to the full 300, while
    // the height stays at the preferred 80.
    Rect r = item->GetRectTransform().WorldRect();
    EXPECT_NEAR(r.width, 300, 1e-3);
    EXPECT_NEAR(r.Max().y, 700, 1e-3);
    EXPECT_NEAR(r.height, 80, 1e-3);

    // A child that grows, by its size or its preferred height, pushes the next one along.
    row->FindChild("C0")->GetRectTransform().SetSizeDelta({150, 50});
    Frame();
    EXPECT_NEAR(left("C1"), 200 + 20 + 150 + 10, 1e-3);
    auto second = GameObject::Create("Second", column.get());
    second->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    // Lets the layout settle with both children first, so that the shift checked below can come
    // only from the new preferred height.
    Frame();
    item->GetComponent<LayoutElement>()->SetPreferredHeight(120);
    Frame();
    EXPECT_NEAR(second->GetRectTransform().WorldRect().Max().y, 700 - 120 - vertical->Spacing(), 1e-3);
}

TEST_F(UiElementTest, GridFillsRowsFromTheUpperLeft) {
    auto canvas = MakeCanvas("Canvas", 0);
    auto grid = MakeBox("Grid", canvas.get(), {500, 500}, {400, 400});
    auto layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 100});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    for (int i = 0; i < 4; ++i) GameObject::Create("G" + std::to_string(i), grid.get());
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->GetRectTransform());
    // The grid's upper-left corner is (300, 700), and a cell with its gap takes 110. With three
    // columns, G3 opens the second row at x 300 with its top at 590, and G2 is last in the first
    // row at x 520.
    Rect fourth = grid->FindChild("G3")->GetRectTransform().WorldRect();
    EXPECT_NEAR(fourth.x, 300, 1e-3);
    EXPECT_NEAR(fourth.Max().y, 700 - 110, 1e-3);
    EXPECT_NEAR(grid->FindChild("G2")->GetRectTransform().WorldRect().x, 300 + 220, 1e-3);
}

TEST_F(UiElementTest, ParticlesFallUnderGravityFadeAndEnd) {
    Random::SetSeed(7);
    auto canvas = MakeCanvas("Canvas", 0);
    auto emitter = GameObject::Create("Fx", canvas.get())->AddComponent<ParticleEmitter>();
    emitter->SetBurst(20);
    // With one speed, no spread and one lifetime, the first particle's path can be worked out by
    // formula.
    emitter->SetStartSpeed(100, 100);
    emitter->SetSpreadAngle(0);
    emitter->SetStartLifetime(1);
    emitter->SetGravity({0, -200});
    emitter->SetStartColor(Color(1, 0, 0, 1));
    emitter->Play();
    EXPECT_EQ(emitter->Particles().size(), 20u);
    Frames(30, 1.0 / 60);  // half a second: v = 100 - 200 t, y = 100 t - 100 t^2
    ASSERT_FALSE(emitter->Particles().empty());
    // At t = 0.5 the height is 50 - 25 = 25. The slack of 2 leaves room for stepwise integration;
    // simple Euler steps of this length, for one, are off by about 0.8.
    EXPECT_NEAR(emitter->Particles()[0].position.y, 25, 2);
    float alpha = emitter->GetMesh().Vertices()[0].color.a;
    // Half of the lifetime of 1 has passed, so alpha has dropped from 1 to about 0.5.
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    // 30 + 40 frames make 1.17 seconds, past the lifetime of 1.
    Frames(40, 1.0 / 60);
    EXPECT_TRUE(emitter->Particles().empty());
    EXPECT_FALSE(emitter->IsRunning());

    // Stopped game time stops the effect.
    emitter->Play();
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(emitter->Particles()[0].age, 0);
}

TEST(RichTextTest, TagsBecomeRunsAndMalformedTagsStayText) {
    auto runs = RichText::Parse("Get <b>100</b> <color=#FF0000>coins</color> <size=40>now</size>");
    // The plain text between the tags makes runs too, even a single space, so the tagged words sit
    // at 1, 3 and 5.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[3].text, "coins");
    EXPECT_EQ(runs[3].color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[5].size, 40);
    // zzzzzz is no hex colour and x is no number, so those tags stay as text, the closing colour
    // tag with them; only the valid bold pair is removed.
    EXPECT_EQ(RichText::Strip("<b>a</b><color=#zzzzzz>b</color><size=x>c"), "a<color=#zzzzzz>b</color><size=x>c");
    EXPECT_EQ(RichText::Strip("1 < 2 </b>"), "1 < 2 </b>");
}

}  // namespace

#include <fstream>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Storage/Resources.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

TEST(SpriteTest, SpritesLoadOnceAndBadFilesAreRefusedWithAnError) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "Art");
    std::filesystem::copy_file(std::filesystem::path(TESSALINE_ASSETS_DIR) / "Demo" / "Star.png", dir / "Art" / "Star.png");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(dir / "Art" / "Broken.png") << "not a picture at all, just text";
    Platform::Storage::Resources::SetRoot(dir.Path());
    // The cache is static. It is emptied here so that Load reads from this root, and again at the
    // end so that no sprite from the temporary folder stays behind.
    Platform::UI::Sprite::ClearCache();
    TestSupport::LogCapture log;

    auto star = Platform::UI::Sprite::Load("Art/Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->Width(), 64);
    EXPECT_EQ(Platform::UI::Sprite::Load("Art/Star"), star) << "cached";
    EXPECT_EQ(Platform::UI::Sprite::Load("Art/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Art/Broken"));
    EXPECT_EQ(Platform::UI::Sprite::Load("Art/Missing"), nullptr);
    // A path that climbs above the root gives null, just as a missing file does.
    EXPECT_EQ(Platform::UI::Sprite::Load("../Art/Star"), nullptr);

    Platform::Storage::Resources::SetRoot({});
    Platform::UI::Sprite::ClearCache();
}

TEST(AudioTest, WithoutADeviceSoundsAreSilentButCounted) {
    ASSERT_FALSE(Platform::Audio::AudioPlayer::IsOpen());
    // The counter is static, so compare with a reading taken just before, not with a fixed number.
    // Play returns false, yet the request and its path are recorded.
    auto before = Platform::Audio::AudioPlayer::PlayRequestCount();
    EXPECT_FALSE(Platform::Audio::AudioPlayer::Play("Sounds/Click"));
    EXPECT_EQ(Platform::Audio::AudioPlayer::PlayRequestCount(), before + 1);
    EXPECT_EQ(Platform::Audio::AudioPlayer::LastRequestedPath(), "Sounds/Click");
}

}  // namespace
