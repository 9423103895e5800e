// Level 1 of the development board played in the window: every position comes from the
// frame the window shows, at several window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "Platform/Core/Color.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Dev/DevBoardController.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"
#include "Tests/Support/WindowDriver.h"
#include "Tests/Window/WindowTestScenes.h"

namespace WindowTests {
namespace {

using namespace TestSupport;
using Korvashane::Tessaline::Features::Game::DevBoardScene;
using Korvashane::Tessaline::Features::Game::WaterColorPalette;
using Platform::Color;
using Platform::Render::PixelBuffer;

constexpr int Orange = 0, Blue = 1;  // the palette's colour ids of level 1
// Water is drawn in its exact colour; the background's gradient only passes near it.
constexpr int WaterTolerance = 8;
const Color UndoFace = Color::FromBytes(64, 153, 242);
const Color RestartFace = Color::FromBytes(238, 160, 53);
const Color AddBottleFace = Color::FromBytes(79, 178, 108);

Color Water(int id) { return WaterColorPalette::GetActiveInstance()->GetColor(id); }

// A bottle as drawn: its water layers top first, and where they are.
struct DrawnBottle {
    PixelRegion bounds;
    std::vector<int> colours;
    PixelPoint top;  // the centre of the top layer's pixels
};

// The bottles holding water, left to right, read from the water colours in the frame.
std::vector<DrawnBottle> Bottles(const PixelBuffer& frame) {
    struct Patch {
        PixelBlob blob;
        int colour;
    };
    std::vector<Patch> patches;
    const int minimum = frame.Width() * frame.Height() / 2000;
    for (int colour : {Orange, Blue})
        for (auto& blob : FindBlobs(frame, Water(colour), WaterTolerance, std::nullopt, minimum))
            if (blob.bounds.width < frame.Width() / 6) patches.push_back({blob, colour});  // a bottle is narrow
    std::sort(patches.begin(), patches.end(), [](auto& a, auto& b) { return a.blob.bounds.y < b.blob.bounds.y; });
    std::vector<DrawnBottle> bottles;
    for (auto& patch : patches) {
        auto it = std::find_if(bottles.begin(), bottles.end(),
                               [&](auto& b) { return b.bounds.SharesColumnWith(patch.blob.bounds); });
        if (it == bottles.end()) {
            bottles.push_back({patch.blob.bounds, {patch.colour}, patch.blob.centre});
            continue;
        }
        if (it->colours.back() != patch.colour) it->colours.push_back(patch.colour);
        const int right = std::max(it->bounds.Right(), patch.blob.bounds.Right());
        const int bottom = std::max(it->bounds.Bottom(), patch.blob.bounds.Bottom());
        it->bounds.x = std::min(it->bounds.x, patch.blob.bounds.x);
        it->bounds.width = right - it->bounds.x;
        it->bounds.height = bottom - it->bounds.y;
    }
    std::sort(bottles.begin(), bottles.end(), [](auto& a, auto& b) { return a.bounds.x < b.bounds.x; });
    return bottles;
}

std::vector<std::vector<int>> Contents(const PixelBuffer& frame) {
    std::vector<std::vector<int>> contents;
    for (auto& bottle : Bottles(frame)) contents.push_back(bottle.colours);
    return contents;
}

// The band of the frame below every bottle, where the buttons are.
PixelRegion BelowTheBottles(const PixelBuffer& frame) {
    int bottom = 0;
    for (auto& bottle : Bottles(frame)) bottom = std::max(bottom, bottle.bounds.Bottom());
    return {0, bottom, frame.Width(), frame.Height() - bottom};
}

// The band of the frame the bottles stand in.
PixelRegion BesideTheBottles(const PixelBuffer& frame) {
    int top = frame.Height(), bottom = 0;
    for (auto& bottle : Bottles(frame)) top = std::min(top, bottle.bounds.y), bottom = std::max(bottom, bottle.bounds.Bottom());
    return {0, top, frame.Width(), std::max(0, bottom - top)};
}

class DevBoardWindowTest : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        RegisterScenes();
        WaterColorPalette::ResetActiveInstance();
        const auto size = GetParam();
        window.emplace(WindowDriver::Options{size.width, size.height, DevBoardScene::SceneName});
        if (size.resizeTo) window->Resize(size.resizeTo->first, size.resizeTo->second);
        ASSERT_TRUE(window->RunUntil([&] { return Contents(window->Frame()) == Start; }, 20)) << "level 1 is on the screen";
    }
    void TearDown() override { window.reset(); }

    // Taps the top layer of the bottle at `index` (left to right) as the frame shows it now.
    void TapBottle(std::size_t index) {
        auto bottles = Bottles(window->Frame());
        ASSERT_LT(index, bottles.size());
        window->Tap(bottles[index].top);
    }
    // Deadlines are generous: on a busy machine a sanitized frame of the large window takes
    // long, and a pour its whole animation of them.
    bool FrameShows(const std::vector<std::vector<int>>& contents, double seconds = 30) {
        return window->RunUntil([&] { return Contents(window->Frame()) == contents; }, seconds);
    }
    void TapButton(Color face) {
        auto at = CentreOfColour(window->Frame(), face, BelowTheBottles(window->Frame()));
        ASSERT_TRUE(at) << "no button of that colour below the bottles";
        window->Tap(*at);
    }
    void PourBlueOntoBlue() {
        TapBottle(0);
        TapBottle(1);
        ASSERT_TRUE(FrameShows({{Orange}, {Blue}, {Orange}})) << "the blue layer moved onto the blue bottle";
    }

    const std::vector<std::vector<int>> Start{{Blue, Orange}, {Blue}, {Orange}};
    std::optional<WindowDriver> window;
};

TEST_P(DevBoardWindowTest, LevelOneIsSolvedByTappingTheDrawnBottlesAtTheClocksPace) {
    auto controller = DevBoardScene::Controller();
    ASSERT_TRUE(controller);
    const double gameStart = Platform::Time::TimeSinceStart();
    const auto realStart = std::chrono::steady_clock::now();
    // A frame longer than the loop's longest delta (a loaded machine) rightly lags the clock.
    bool stalled = false;
    Platform::ScopedConnection watch = Platform::Loop::On(Platform::FramePhase::Update, [&] {
        stalled = stalled || Platform::Time::UnscaledDeltaTime() >= Platform::Loop::kMaximumDelta - 1e-9;
    });
    const int liftedFrom = Bottles(window->Frame())[0].bounds.y;
    TapBottle(0);
    ASSERT_TRUE(window->RunUntil([&] { return Bottles(window->Frame())[0].bounds.y < liftedFrom - 5; }, 30))
        << "the tapped bottle lifts";
    TapBottle(1);
    ASSERT_TRUE(FrameShows({{Orange}, {Blue}, {Orange}}));
    TapBottle(2);
    TapBottle(0);
    ASSERT_TRUE(FrameShows({{Orange}, {Blue}}));
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    if (!stalled) {
        EXPECT_NEAR((Platform::Time::TimeSinceStart() - gameStart) / real, 1.0, 0.15)
            << "game time keeps pace with the wall clock";
    }
    EXPECT_TRUE(controller->Model().IsLevelCompleted());
    EXPECT_EQ(controller->Model().GetLevel().Index(), 0);
}

TEST_P(DevBoardWindowTest, UndoAndRestartTakeTheBoardBackToWhatWasDrawn) {
    PourBlueOntoBlue();
    TapButton(UndoFace);
    EXPECT_TRUE(FrameShows(Start)) << "undo puts the blue layer back";
    PourBlueOntoBlue();
    TapBottle(2);
    TapButton(RestartFace);
    EXPECT_TRUE(FrameShows(Start)) << "restart shows the level as it began";
}

TEST_P(DevBoardWindowTest, TheExtraBottleAppearsWhereItsButtonWasAndTakesAPour) {
    auto plus = FindBlobs(window->Frame(), AddBottleFace, kColourTolerance, BesideTheBottles(window->Frame()));
    ASSERT_FALSE(plus.empty()) << "the extra bottle's button stands beside the bottles";
    const PixelPoint button = plus.front().centre;
    window->Tap(button);
    ASSERT_TRUE(window->RunUntil(
        [&] { return CountColour(window->Frame(), AddBottleFace, BesideTheBottles(window->Frame())) == 0; }, 30));
    EXPECT_EQ(DevBoardScene::Controller()->Model().GetBottles().size(), 4u);
    // The new bottle is empty glass where the button was: pour blue into it.
    TapBottle(0);
    window->Tap(button);
    // The extra bottle holds one unit: one of the two blue units moves.
    ASSERT_TRUE(FrameShows({{Blue, Orange}, {Blue}, {Orange}, {Blue}}));
    EXPECT_TRUE(Bottles(window->Frame()).back().bounds.SharesColumnWith({button.x, 0, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DevBoardWindowTest,
                         ::testing::Values(WindowSize{540, 960, std::nullopt}, WindowSize{1080, 1920, std::nullopt},
                                           WindowSize{540, 960, std::make_pair(900, 700)}), SizeName);

}  // namespace
}  // namespace WindowTests
