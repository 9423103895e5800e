/*
 * Keeps the frame counters that BeginFrame advances and the clock behind real time. The clock
 * pointer and its start mark are guarded by a mutex, and the frame count and UTC offset are
 * atomic, so other threads may read those. The deltas, the scale and the running sums are plain
 * doubles without a lock, and belong to the thread that runs the loop.
 */
#include "Platform/Core/Time.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <mutex>

namespace Platform {
namespace {

struct TimeState {
    std::mutex clockMutex;
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    // Must stay declared after `clock`, as members are initialized in order of declaration.
    double startReal = clock->RealSeconds();
    // Read by other threads too (delays scheduled off the main thread).
    std::atomic<std::int64_t> frameCount{0};
    double delta = 0, unscaledDelta = 0, timeScale = 1;
    double scaledSinceStart = 0, unscaledSinceStart = 0;
    std::atomic<bool> utcOffsetPinned{false};
    std::atomic<std::int64_t> utcOffset{0};
};

// Never destroyed: threads of ours read the clock, and one may still run while the exit
// handlers destroy statics.
TimeState& S() {
    static TimeState* state = new TimeState();
    return *state;
}

// Asks the system on each call, so a daylight saving change shows up while the program runs.
std::int64_t SystemUtcOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

std::int64_t Time::FrameCount() { return S().frameCount.load(std::memory_order_acquire); }
double Time::DeltaTime() { return S().delta; }
double Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::TimeScale() { return S().timeScale; }
// A negative or undefined scale would run time backwards or poison every delta.
void Time::SetTimeScale(double scale) { S().timeScale = std::isfinite(scale) && scale > 0 ? scale : 0; }
double Time::TimeSinceStart() { return S().scaledSinceStart; }
double Time::UnscaledTimeSinceStart() { return S().unscaledSinceStart; }

double Time::RealtimeSinceStartup() {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    return s.clock->RealSeconds() - s.startReal;
}

std::chrono::system_clock::time_point Time::UtcNow() {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    return s.clock->UtcNow();
}

// With an offset of 7200, 10:00 UTC gives a time point that reads 12:00. It is for display fields,
// not for comparing with UtcNow().
std::chrono::system_clock::time_point Time::LocalNow() { return UtcNow() + std::chrono::seconds(UtcOffsetSeconds()); }

std::int64_t Time::UtcOffsetSeconds() {
    auto& s = S();
    return s.utcOffsetPinned.load(std::memory_order_acquire) ? s.utcOffset.load(std::memory_order_relaxed)
                                                             : SystemUtcOffset();
}

void Time::SetUtcOffsetSeconds(std::int64_t offset) {
    // The value goes in before the flag: a reader that sees the flag through its acquire load also
    // sees this offset.
    S().utcOffset.store(offset, std::memory_order_relaxed);
    S().utcOffsetPinned.store(true, std::memory_order_release);
}

// The reference does not keep the clock alive; code that may run across a SetClock should hold
// SharedClock() instead.
IClock& Time::Clock() { return *SharedClock(); }

std::shared_ptr<IClock> Time::SharedClock() {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    return s.clock;
}

// Needs a non-null clock, as it is read right away. Taking a new start mark makes
// RealtimeSinceStartup count from zero again and not jump by the difference between two clocks.
void Time::SetClock(std::shared_ptr<IClock> clock) {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    s.clock = std::move(clock);
    s.startReal = s.clock->RealSeconds();
}

std::shared_ptr<ManualClock> Time::UseManualClock() {
    auto clock = std::make_shared<ManualClock>();
    SetClock(clock);
    return clock;
}

// The scale is applied here, so a change made during a frame shows in DeltaTime from the next one.
// At scale 0.5 a frame of 0.02 s adds 0.02 to the unscaled sum and 0.01 to the scaled one; at 0
// scaled time stands still while frames go on counting.
void Time::BeginFrame(double unscaledDelta) {
    auto& s = S();
    s.frameCount.fetch_add(1, std::memory_order_acq_rel);
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.timeScale;
    s.unscaledSinceStart += unscaledDelta;
    s.scaledSinceStart += s.delta;
}

// The installed clock and a pinned UTC offset survive the reset; only the start mark is taken
// anew.
void Time::ResetFrames() {
    auto& s = S();
    s.frameCount.store(0, std::memory_order_release);
    s.delta = s.unscaledDelta = 0;
    s.timeScale = 1;
    s.scaledSinceStart = s.unscaledSinceStart = 0;
    std::lock_guard lock(s.clockMutex);
    s.startReal = s.clock->RealSeconds();
}

}  // namespace Platform
