#pragma once
// Drives the game in a real window the way a player does, with no display needed: SDL's dummy
// video driver, the executable's own window loop on the real clock (never a fixed step), and
// mouse events pushed into SDL's queue at window pixels, so they take the window's whole
// input path (scale, bars, routing). Find where to tap in the frame the window shows
// (FramePixels.h), never from object rectangles. One driver at a time; it starts each test
// with a fresh data folder and preference store.
//
//   TestSupport::WindowDriver window({.width = 540, .height = 960, .scene = "DevBoard"});
//   auto orange = TestSupport::FindBlobs(window.Frame(), Platform::Color::FromBytes(213, 94, 0));
//   ASSERT_FALSE(orange.empty());
//   window.Tap(orange.front().centre);                  // down, a few frames, up
//   EXPECT_TRUE(window.RunUntil([&] { return SomethingVisibleChanged(window.Frame()); }));
#include <functional>
#include <memory>
#include <string>

#include "Platform/Core/KeyCode.h"
#include "Platform/Render/PixelBuffer.h"
#include "Tests/Support/FramePixels.h"
#include "Tests/Support/TempDir.h"

namespace Platform::Render {
class WindowRenderer;
class WindowLoop;
}  // namespace Platform::Render

namespace TestSupport {

class WindowDriver {
public:
    struct Options {
        int width = 540;
        int height = 960;
        // Loaded by name when given (the test registers it first).
        std::string scene;
        // Frames run before the constructor returns, so the first frame is on screen.
        int settleFrames = 3;
    };

    explicit WindowDriver(Options options);
    WindowDriver() : WindowDriver(Options{}) {}
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Turns of the window loop: each pumps SDL's events, runs a frame and waits for the next.
    void RunFrames(int count);
    void RunFor(double seconds);
    // Turns until `done` holds, for at most `timeoutSeconds` of real time; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 5);
    // Turns until the screen stands still: the picture is unchanged and nothing (an animation,
    // a transition, a routine) waits on the next frame, so what the frame shows has settled,
    // as a player finds it before tapping. A picture can look finished a frame or two before
    // the transition that draws it ends, and a scene takes no close while it enters.
    bool RunUntilStill(double timeoutSeconds = 10);

    // The window's pixels as last drawn (bars included); (0, 0) is its upper-left corner.
    const Platform::Render::PixelBuffer& Frame() const;
    int WindowWidth() const;
    int WindowHeight() const;

    // The finger, at window pixels: pressed, moved and lifted with a frame after each event.
    void Press(PixelPoint at);
    void MoveTo(PixelPoint at);
    void Release(PixelPoint at);
    void Tap(PixelPoint at);
    // Down at `from`, `steps` moves in equal steps to `to`, up there.
    void Drag(PixelPoint from, PixelPoint to, int steps = 12);
    // Escape is the back key.
    void PressKey(Platform::KeyCode key);
    // Resizes the window; the frame keeps its size and is drawn scaled to fit, with bars.
    void Resize(int width, int height);

    Platform::Render::WindowRenderer& Window() const;
    const std::filesystem::path& DataFolder() const { return _data.Path(); }

private:
    TempDir _data;
    std::shared_ptr<Platform::Render::WindowRenderer> _window;
    std::unique_ptr<Platform::Render::WindowLoop> _loop;
};

}  // namespace TestSupport
