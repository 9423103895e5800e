/*
 * Covers how a water layer takes its colour from the palette, fades when uncovered and waves, and
 * how layers are recycled through the shared pool. The board tests show bottles through the
 * fixture, take a layer view from them and step frames by hand to look at a fade part way. The
 * palette tests need no board and feed JSON straight to the parser.
 */
#include "Scripts/Features/Game/Views/WaterColorPalette.h"

#include <nlohmann/json.hpp>
#include "Scripts/Features/Game/Views/WaterViewPool.h"
#include "Tests/Game/Views/BoardFixture.h"
#include "Tests/Support/LogCapture.h"

namespace BoardTests {
namespace {

Platform::Color Palette(std::int32_t id) {
    return WaterColorPalette::GetActiveInstance()->GetColor(id);
}

TEST_F(BoardFixture, AColourChangeShowsOnlyAtTheNextHiddenChange) {
    ShowBottles({MakeBottle(1, {{1, 2}})});
    auto water = View(1)->WatersViews()[0];
    ASSERT_EQ(water->Idle()->GetColor(), Palette(1));
    // The id is only stored here. The drawn image keeps colour 1 until SetHidden runs.
    water->SetColorId(2);
    EXPECT_EQ(water->Idle()->GetColor(), Palette(1));
    water->SetHidden(false, true);  // the same flag: applied at once
    EXPECT_EQ(water->Idle()->GetColor(), Palette(2));
}

TEST_F(BoardFixture, UncoveringALayerFadesOverThreeTenthsOfASecond) {
    ShowBottles({MakeBottle(1, {{1, 1}, {2, 1, true}})});
    auto water = View(1)->WatersViews()[1];
    const auto hidden = water->Idle()->GetColor();
    EXPECT_NE(hidden, Palette(2));
    EXPECT_GT(water->HiddenIndicator()->GetColor().a, 0.5f);
    water->SetHidden(false, true);
    // Frames last 1/60 s, so 9 of them land halfway through the 0.3 s fade, and the 11 that follow
    // bring the total to 20, about 0.33 s, just past its end.
    Frames(9);  // 0.15 s
    const auto midway = water->Idle()->GetColor();
    EXPECT_NE(midway, hidden);
    EXPECT_NE(midway, Palette(2));
    Frames(11);
    EXPECT_EQ(water->Idle()->GetColor(), Palette(2));
    EXPECT_FLOAT_EQ(water->HiddenIndicator()->GetColor().a, 0);
}

TEST_F(BoardFixture, AForcedWaveNeverFallsBelowFullSizeUntilPooled) {
    ShowBottles({MakeBottle(1, {{1, 2}})});
    auto water = View(1)->WatersViews()[0];
    water->ForceWaving();
    RunFor(0.4);
    // A forced wave overrides the requested 0 and keeps the target at 16. Pushing the view to the
    // pool clears the force flag, so the next user starts with a flat surface.
    water->SetWaveSize(0);
    EXPECT_FLOAT_EQ(water->WaveSizeTarget().y, 16);
    EXPECT_TRUE(water->Wave()->GetGameObject().ActiveSelf());
    WaterViewPool::Instance()->Push(water);
    EXPECT_FALSE(water->IsForceWaving());
    EXPECT_FLOAT_EQ(water->WaveSizeTarget().y, 0);
}

TEST_F(BoardFixture, ThePoolGrowsOnDemandAndHandsOutTheOldestIdleView) {
    auto pool = WaterViewPool::Instance();
    ASSERT_NE(pool, nullptr);
    auto target = Platform::GameObject::Create("Target");
    std::vector<std::shared_ptr<WaterView>> taken;
    const auto idle = pool->IdleCount();
    // Takes three views more than are idle, which the pool can only serve by making new ones.
    for (std::size_t i = 0; i < idle + 3; ++i)
        taken.push_back(pool->Pop(*target));
    EXPECT_EQ(pool->IdleCount(), 0u);  // the last one was made anew
    EXPECT_EQ(taken.back()->GetGameObject().Parent(), target.get());
    // View 1 goes back before view 0 and comes out first, so the idle views form a queue and not a
    // stack.
    pool->Push(taken[1]);
    pool->Push(taken[0]);
    EXPECT_EQ(pool->Pop(*target), taken[1]);
    EXPECT_THROW(Platform::GameObject::Create("Second")->AddComponent<WaterViewPool>()->Initialize(),
                 Platform::InvalidOperationException);
}

TEST(WaterColorPaletteTest, UnknownIdsAreMagentaAndBadEntriesAreSkipped) {
    TestSupport::LogCapture log;
    auto json = nlohmann::ordered_json::parse(R"({"_colors":[
        {"_id": 1, "_color": {"r": 0.5, "g": 0.25, "b": 1, "a": 1}},
        {"_id": "two", "_color": {"r": 1}},
        {"_id": 3, "_color": {"r": "x"}},
        {"_id": 1, "_color": {"r": 0, "g": 0, "b": 0}}]})");
    auto palette = WaterColorPalette::FromJson(json);
    EXPECT_EQ(palette.Colors().size(), 2u);
    EXPECT_EQ(palette.GetColor(1), (Platform::Color{0.5f, 0.25f, 1, 1}));  // the first entry wins
    EXPECT_EQ(palette.GetColor(3), (Platform::Color{1, 0, 1, 1}));
    EXPECT_TRUE(WaterColorPalette::FromJson(nlohmann::ordered_json::array()).Colors().empty());
}

TEST(WaterColorPaletteTest, TheShippedPaletteCoversTheShippedColours) {
    auto palette = WaterColorPalette::GetActiveInstance();
    ASSERT_GE(palette->Colors().size(), 10u);
    // Magenta is the answer for an unknown id, so a shipped entry of that colour could not be told
    // from a missing one.
    for (const auto& entry : palette->Colors())
        EXPECT_NE(entry.Color(), (Platform::Color{1, 0, 1, 1}));
}

}  // namespace
}  // namespace BoardTests
