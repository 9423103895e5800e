#include "Platform/Core/Time.h"

#include <atomic>
#include <ctime>
#include <mutex>
#include <optional>

namespace Platform {
namespace {

struct TimeState {
    std::mutex clockMutex;
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    double startReal = clock->RealSeconds();
    std::int64_t frameCount = 0;
    double delta = 0, unscaledDelta = 0, timeScale = 1;
    double scaledSinceStart = 0, unscaledSinceStart = 0;
    std::optional<std::int64_t> utcOffset;
};

TimeState& S() {
    static TimeState state;
    return state;
}

std::int64_t SystemUtcOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

std::int64_t Time::FrameCount() { return S().frameCount; }
double Time::DeltaTime() { return S().delta; }
double Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(double scale) { S().timeScale = scale < 0 ? 0 : scale; }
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

std::chrono::system_clock::time_point Time::LocalNow() { return UtcNow() + std::chrono::seconds(UtcOffsetSeconds()); }

std::int64_t Time::UtcOffsetSeconds() {
    auto& s = S();
    return s.utcOffset ? *s.utcOffset : SystemUtcOffset();
}

void Time::SetUtcOffsetSeconds(std::int64_t offset) { S().utcOffset = offset; }

IClock& Time::Clock() { return *SharedClock(); }

std::shared_ptr<IClock> Time::SharedClock() {
    auto& s = S();
    std::lock_guard lock(s.clockMutex);
    return s.clock;
}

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

void Time::BeginFrame(double unscaledDelta) {
    auto& s = S();
    ++s.frameCount;
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.timeScale;
    s.unscaledSinceStart += unscaledDelta;
    s.scaledSinceStart += s.delta;
}

void Time::ResetFrames() {
    auto& s = S();
    s.frameCount = 0;
    s.delta = s.unscaledDelta = 0;
    s.timeScale = 1;
    s.scaledSinceStart = s.unscaledSinceStart = 0;
    std::lock_guard lock(s.clockMutex);
    s.startReal = s.clock->RealSeconds();
}

}  // namespace Platform
