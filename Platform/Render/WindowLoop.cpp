/*
 * Each turn drains the window's events, sleeps if no frame is due, runs one frame and then paces
 * the next. Pacing comes from the display's refresh when the frame was presented with vsync,
 * otherwise from a sleep towards the deadline in _nextFrame.
 */
#include "Platform/Render/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/Core/Application.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/WindowRenderer.h"

namespace Platform::Render {
namespace {

void SleepFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

WindowLoop::WindowLoop(std::shared_ptr<WindowRenderer> window) : _window(std::move(window)) {}

void WindowLoop::RunOnce() {
    if (_window->PumpEvents() > 0) Loop::RequestFrame();
    const auto needed = Loop::SecondsUntilFrameNeeded();
    if (!needed || *needed > 0) {
        // Still: sleep until an event, the next timer or the idle tick.
        _window->WaitForEvent(std::min(needed.value_or(kIdleTickSeconds), kIdleTickSeconds));
        if (_window->PumpEvents() > 0) Loop::RequestFrame();
        // A deadline from before the sleep is stale; zero makes the next one count from now.
        _nextFrame = 0;
    }
    const long presented = _window->PresentedFrames();
    Loop::RunFrame();
    // A present that waited for the display's refresh has paced the frame already.
    if (_window->HasVsync() && _window->PresentedFrames() != presented) return;
    const int rate = Application::TargetFrameRate();
    const double frameSeconds = 1.0 / (rate > 0 ? rate : Application::DefaultFrameRate);
    const double now = Time::Clock().RealSeconds();
    // Deadlines advance by whole periods, so a late wake shortens the next sleep: at 50 frames per
    // second, waking at 1.023 for 1.020 still aims at 1.040. A deadline already passed becomes
    // now, so lost frames are not caught up in a burst.
    _nextFrame = _nextFrame > 0 ? _nextFrame + frameSeconds : now + frameSeconds;
    if (_nextFrame > now)
        SleepFor(_nextFrame - now);
    else
        _nextFrame = now;
}

void WindowLoop::Run(std::optional<long> frames) {
    for (long frame = 0; !Loop::QuitRequested() && (!frames || frame < *frames); ++frame) RunOnce();
}

}  // namespace Platform::Render
