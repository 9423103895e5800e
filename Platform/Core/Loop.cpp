#include "Platform/Core/Loop.h"

#include <array>
#include <exception>

#include "Platform/Core/Log.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"

namespace Platform {
namespace {

constexpr int kPhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

struct LoopState {
    std::array<Signal<>, kPhaseCount> phases;
    Signal<> onReset;
    std::optional<double> fixedDelta;
    std::optional<double> lastFrameReal;
    bool inFrame = false;
    FramePhase phase = FramePhase::Input;
    bool quit = false;
    bool queueAttached = false;
};

LoopState& L() {
    static LoopState state;
    return state;
}

// Each handler is guarded on its own: one module's failure must not starve the modules
// attached after it in the same phase (timers, routines, posted work).
std::function<void()> Guarded(std::function<void()> handler) {
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("unknown exception in the frame loop");
        }
    };
}

void RunPhase(LoopState& s, FramePhase phase) {
    s.phase = phase;
    try {
        s.phases[static_cast<int>(phase)].Emit();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("unknown exception in the frame loop");
    }
}

void AttachMainThreadQueue(LoopState& s) {
    if (s.queueAttached) return;
    s.queueAttached = true;
    // Posted work runs before the other handlers of its phase, so continuations see it.
    s.phases[static_cast<int>(FramePhase::MainThreadQueue)].Connect([] { MainThread::Drain(); });
}

void Frame(double unscaledDelta) {
    auto& s = L();
    AttachMainThreadQueue(s);
    Time::BeginFrame(unscaledDelta);
    s.inFrame = true;
    for (int p = 0; p < kPhaseCount; ++p) RunPhase(s, static_cast<FramePhase>(p));
    s.inFrame = false;
    s.lastFrameReal = Time::Clock().RealSeconds();
}

}  // namespace

Connection Loop::On(FramePhase phase, std::function<void()> handler) {
    auto& s = L();
    AttachMainThreadQueue(s);
    if (!handler) return {};
    return s.phases[static_cast<int>(phase)].Connect(Guarded(std::move(handler)));
}

void Loop::RunFrame() {
    auto& s = L();
    double now = Time::Clock().RealSeconds();
    double delta = s.fixedDelta ? *s.fixedDelta : (s.lastFrameReal ? now - *s.lastFrameReal : 0.0);
    if (delta < 0) delta = 0;
    Frame(delta);
}

void Loop::Step(double seconds) {
    if (auto manual = std::dynamic_pointer_cast<ManualClock>(Time::SharedClock())) manual->Advance(seconds);
    Frame(seconds);
}

void Loop::StepFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
}

void Loop::SetFixedDelta(std::optional<double> seconds) { L().fixedDelta = seconds; }
std::optional<double> Loop::FixedDelta() { return L().fixedDelta; }
bool Loop::IsInFrame() { return L().inFrame; }
FramePhase Loop::CurrentPhase() { return L().phase; }
void Loop::RequestQuit() { L().quit = true; }
bool Loop::QuitRequested() { return L().quit; }

void Loop::Reset() {
    auto& s = L();
    s.onReset.Emit();
    MainThread::Clear();
    Time::ResetFrames();
    s.lastFrameReal.reset();
    s.quit = false;
}

Signal<>& Loop::OnReset() { return L().onReset; }

}  // namespace Platform
