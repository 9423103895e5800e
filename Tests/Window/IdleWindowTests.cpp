// A still screen costs nothing: the window loop neither draws nor presents it and sleeps
// between a few frames a second, yet wakes at once for input and shows the same picture.
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Render/WindowRenderer.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"
#include "Tests/Support/WindowDriver.h"
#include "Tests/Window/WindowTestScenes.h"

namespace WindowTests {
namespace {

using namespace TestSupport;
using Korvashane::Tessaline::Features::Game::DevBoardScene;
using Korvashane::Tessaline::Features::Game::WaterColorPalette;

// Runs until a whole second passes with nothing presented (at most `limit` seconds).
bool SettlesWithin(WindowDriver& window, double limit) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(limit)) {
        const long presented = window.Window().PresentedFrames();
        window.RunFor(1.0);
        if (window.Window().PresentedFrames() == presented) return true;
    }
    return false;
}

TEST(IdleWindowTest, AStillBoardIsNotDrawnAndTheLoopSleepsUntilATapWakesIt) {
    RegisterScenes();
    WindowDriver window({.scene = DevBoardScene::SceneName});
    ASSERT_TRUE(SettlesWithin(window, 30)) << "the board comes to rest";
    const auto still = window.Frame();
    const long presented = window.Window().PresentedFrames();
    const auto frames = Platform::Time::FrameCount();
    window.RunFor(1.0);
    EXPECT_EQ(window.Window().PresentedFrames(), presented) << "nothing drawn while nothing moves";
    EXPECT_LE(Platform::Time::FrameCount() - frames, 8) << "a few idle frames a second, not sixty";
    EXPECT_EQ(still.DifferingShare(window.Frame(), 0), 0.0);

    // A tap on a bottle wakes the loop: the selection lifts the bottle on screen.
    auto blue = FindBlobs(window.Frame(), WaterColorPalette::GetActiveInstance()->GetColor(1), 8);
    ASSERT_FALSE(blue.empty());
    window.Tap(blue.front().centre);
    EXPECT_TRUE(window.RunUntil(
        [&] { return window.Window().PresentedFrames() > presented && still.DifferingShare(window.Frame(), 0) > 0; }, 30))
        << "the lifted bottle is drawn";
    ASSERT_TRUE(SettlesWithin(window, 30));
    // Putting it down again gives back exactly the picture of the still board.
    window.Tap(FindBlobs(window.Frame(), WaterColorPalette::GetActiveInstance()->GetColor(1), 8).front().centre);
    ASSERT_TRUE(SettlesWithin(window, 30));
    EXPECT_EQ(still.DifferingShare(window.Frame(), 0), 0.0);
}

}  // namespace
}  // namespace WindowTests
