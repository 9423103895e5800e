#pragma once
// The game's frame loop in a window, on the real clock: the window's events, one frame, and
// the wait for the next one (the display's refresh, or a sleep to the application's target
// frame rate).
// While nothing moves and nothing waits on a frame, it sleeps on the window's events, waking
// for the next timer and at least every kIdleTickSeconds. A frame whose picture is unchanged
// is neither drawn nor presented.
// The executable runs it; window tests run the very same turns.
#include <memory>
#include <optional>

namespace Platform::Render {

class WindowRenderer;

class WindowLoop {
public:
    static constexpr double kIdleTickSeconds = 0.25;

    explicit WindowLoop(std::shared_ptr<WindowRenderer> window);

    // One turn of the loop.
    void RunOnce();
    // Turns until the application quits, or `frames` turns.
    void Run(std::optional<long> frames = std::nullopt);

    WindowRenderer& Window() const { return *_window; }

private:
    std::shared_ptr<WindowRenderer> _window;
    double _nextFrame = 0;
};

}  // namespace Platform::Render
