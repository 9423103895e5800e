/*
 * Turns calls such as Tap, Drag and PressKey into SDL events and then runs turns of the window
 * loop, so that the game has handled the input before the call returns. The constructor points the
 * process-wide loop, clock, storage and render driver at this window, and the destructor releases
 * what depends on the window before the window itself. Every wait is built on RunOnce: RunFrames
 * counts turns, while RunFor and RunUntilStill go through RunUntil and its real-time deadline.
 */
#include "Tests/Support/WindowDriver.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Render/WindowLoop.h"
#include "Platform/Render/WindowRenderer.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"

namespace TestSupport {
namespace {

// Only queues the event; the game sees it on the next turn of the loop, which is why callers run
// frames afterwards.
void PushButton(SDL_Window* window, bool down, PixelPoint at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

// Carries the absolute position only; the relative movement fields keep the zero they get from
// e{}.
void PushMotion(SDL_Window* window, PixelPoint at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

// A key without a case here is sent as SDLK_UNKNOWN, so a test that presses another key needs a
// new case first.
SDL_Keycode ToSdl(Platform::KeyCode key) {
    switch (key) {
        case Platform::KeyCode::Escape: return SDLK_ESCAPE;
        case Platform::KeyCode::Return: return SDLK_RETURN;
        case Platform::KeyCode::Space: return SDLK_SPACE;
        default: return SDLK_UNKNOWN;
    }
}

}  // namespace

WindowDriver::WindowDriver(Options options) {
    // Never a real window, even where a display is configured.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL reads both driver variables when its subsystems start, so they are set before the window
    // is created. The last argument, 1, replaces a value inherited from the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::MainThread::BindToCurrentThread();
    Platform::Time::SetClock(std::make_shared<Platform::SystemClock>());
    Platform::Loop::SetFixedDelta(std::nullopt);
    Platform::Loop::Reset();
    Platform::Storage::DataFolder::SetPath(_data.Path());
    // Dropped after the folder has changed, so that no store made over an earlier test's folder is
    // carried into this one.
    Platform::Storage::PreferenceStore::ResetInstance();
    std::string error;
    auto window = Platform::Render::WindowRenderer::Create(options.width, options.height, "Tessaline", error);
    // A throw here leaves the constructor unfinished, so the destructor does not run; the render
    // driver has not been given a window yet.
    if (!window) throw std::runtime_error("the test window cannot be opened: " + error);
    _window = std::move(window);
    // Switched on before the first turn, because Frame() answers with the last frame the window
    // kept.
    _window->SetKeepFrames(true);
    Platform::Render::RenderDriver::Use(_window);
    _loop = std::make_unique<Platform::Render::WindowLoop>(_window);
    if (!options.scene.empty()) Platform::SceneLoader::LoadScene(options.scene);
    RunFrames(options.settleFrames);
}

// The order matters: the render driver lets go of the window and the loop built on it is destroyed
// before the window goes. The temporary folder is a member, so it outlives this whole body.
WindowDriver::~WindowDriver() {
    Platform::Loop::Reset();
    Platform::Render::RenderDriver::Use(nullptr);
    _loop.reset();
    _window.reset();
    Platform::Storage::PreferenceStore::ResetInstance();
    Platform::Time::SetTimeScale(1);
}

void WindowDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _loop->RunOnce();
}

// The condition never holds, so the deadline alone ends the run and the false answer is ignored.
void WindowDriver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

// The condition is tested before the deadline and before the first turn. If it already holds, no
// frame runs; if it comes true during a turn that overruns the limit, the answer is still true.
// The deadline is checked only between turns, so a slow turn can exceed it.
bool WindowDriver::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (Clock::now() >= end) return false;
        _loop->RunOnce();
    }
    return true;
}

bool WindowDriver::RunUntilStill(double timeoutSeconds) {
    return RunUntil(
        [] {
            // No value means no frame is awaited, and a positive one that the next is due later,
            // for example in 0.5 seconds; both count as still. Zero means a frame is wanted now,
            // so the loop goes on.
            const auto needed = Platform::Loop::SecondsUntilFrameNeeded();
            return !needed || *needed > 0;
        },
        timeoutSeconds);
}

const Platform::Render::PixelBuffer& WindowDriver::Frame() const { return _window->LastFrame(); }

int WindowDriver::WindowWidth() const {
    int w = 0;
    SDL_GetWindowSize(_window->Window(), &w, nullptr);
    return w;
}

int WindowDriver::WindowHeight() const {
    int h = 0;
    SDL_GetWindowSize(_window->Window(), nullptr, &h);
    return h;
}

// The pointer is moved first, so it is already at the spot when the button goes down.
void WindowDriver::Press(PixelPoint at) {
    PushMotion(_window->Window(), at);
    PushButton(_window->Window(), true, at);
    RunFrames(2);
}

void WindowDriver::MoveTo(PixelPoint at) {
    PushMotion(_window->Window(), at);
    RunFrames(1);
}

void WindowDriver::Release(PixelPoint at) {
    PushButton(_window->Window(), false, at);
    RunFrames(2);
}

void WindowDriver::Tap(PixelPoint at) {
    Press(at);
    Release(at);
}

// With x going from 100 to 220 in 12 steps, the moves land on 110, 120 and so on up to 220. The
// multiplication comes first because i / steps alone is an integer division, 0 until the last
// step. With zero steps there are no moves, only the press and the release.
void WindowDriver::Drag(PixelPoint from, PixelPoint to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i)
        MoveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Release(to);
}

// One event object serves for both halves. The frame between them lets the game see the key held
// before it is lifted.
void WindowDriver::PressKey(Platform::KeyCode key) {
    SDL_Event e{};
    e.key.windowID = SDL_GetWindowID(_window->Window());
    e.key.keysym.sym = ToSdl(key);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    RunFrames(1);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    RunFrames(2);
}

void WindowDriver::Resize(int width, int height) {
    SDL_SetWindowSize(_window->Window(), width, height);
    RunFrames(2);
}

Platform::Render::WindowRenderer& WindowDriver::Window() const { return *_window; }

}  // namespace TestSupport
