#include "Platform/Core/Loop.h"

#include <algorithm>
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
    Signal<double&> wakeSources;
    bool frameRequested = true;
    std::optional<double> fixedDelta;
    // Clock time when the previous frame began: a frame's delta covers all of the previous
    // frame, its render and the wait for the display included.
    std::optional<double> lastFrameStart;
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
    s.lastFrameStart = Time::Clock().RealSeconds();
    s.frameRequested = false;
    Time::BeginFrame(unscaledDelta);
    s.inFrame = true;
    for (int p = 0; p < kPhaseCount; ++p) RunPhase(s, static_cast<FramePhase>(p));
    s.inFrame = false;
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
    double delta = 0;
    if (s.fixedDelta) {
        delta = *s.fixedDelta;
    } else if (s.lastFrameStart) {
        // A stall (a debugger, a dragged window, a slow disk) counts as one long frame at
        // most, so animations do not leap to their end.
        delta = std::clamp(Time::Clock().RealSeconds() - *s.lastFrameStart, 0.0, kMaximumDelta);
    }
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
void Loop::RequestFrame() { L().frameRequested = true; }

Connection Loop::AddWakeSource(std::function<void(double& soonest)> source) {
    return L().wakeSources.Connect(std::move(source));
}

std::optional<double> Loop::SecondsUntilFrameNeeded() {
    auto& s = L();
    if (s.frameRequested || s.quit || MainThread::PendingCount() > 0) return 0.0;
    constexpr double kNever = 1e300;
    double soonest = kNever;
    s.wakeSources.Emit(soonest);
    if (soonest >= kNever) return std::nullopt;
    return std::max(soonest, 0.0);
}

void Loop::RequestQuit() { L().quit = true; }
bool Loop::QuitRequested() { return L().quit; }

void Loop::Reset() {
    auto& s = L();
    s.onReset.Emit();
    MainThread::Clear();
    Time::ResetFrames();
    s.lastFrameStart.reset();
    s.frameRequested = true;
    s.quit = false;
}

Signal<>& Loop::OnReset() { return L().onReset; }

}  // namespace Platform
