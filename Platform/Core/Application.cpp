/*
 * Keeps the application's focus, pause and frame rate settings in one state object and announces
 * changes. A setter returns early when nothing changes; otherwise it stores the value, calls the
 * components and then emits the signal.
 */
#include "Platform/Core/Application.h"

#include "Platform/Core/Component.h"
#include "Platform/Core/Hierarchy.h"
#include "Platform/Core/Loop.h"

namespace Platform {

class ApplicationHooks {
public:
    static void Focus(Component& c, bool focus) { c.OnApplicationFocus(focus); }
    static void Pause(Component& c, bool pause) { c.OnApplicationPause(pause); }
};

namespace {
struct AppState {
    bool focused = true;
    bool paused = false;
    int targetFrameRate = -1;
    Signal<bool> focusChanged;
    Signal<bool> pauseChanged;
};
AppState& S() {
    // Built on first use and kept until the program ends, so the signal references handed out
    // below stay valid while it runs.
    static AppState state;
    return state;
}
}  // namespace

bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }

void Application::SetFocused(bool focused) {
    if (S().focused == focused) return;
    // Stored before the broadcast, so a component that asks IsFocused in its callback sees the new
    // value, and one that sets the same value again starts no second round.
    S().focused = focused;
    detail::Hierarchy::Broadcast("OnApplicationFocus", [focused](Component& c) { ApplicationHooks::Focus(c, focused); });
    S().focusChanged.Emit(focused);
}

void Application::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    detail::Hierarchy::Broadcast("OnApplicationPause", [paused](Component& c) { ApplicationHooks::Pause(c, paused); });
    S().pauseChanged.Emit(paused);
}

Signal<bool>& Application::FocusChanged() { return S().focusChanged; }
Signal<bool>& Application::PauseChanged() { return S().pauseChanged; }
void Application::Quit() { Loop::RequestQuit(); }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return S().targetFrameRate; }

}  // namespace Platform
