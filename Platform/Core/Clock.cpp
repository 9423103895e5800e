/*
 * Supplies wall-clock time and a monotonic seconds count, either from the standard clocks or from
 * two stored values moved by hand. The manual clock's readers and writers share one mutex.
 */
#include "Platform/Core/Clock.h"

namespace Platform {

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(std::chrono::system_clock::time_point utcStart) : _utc(utcStart) {}

double ManualClock::RealSeconds() const {
    std::lock_guard lock(_mutex);
    return _real;
}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
    std::lock_guard lock(_mutex);
    return _utc;
}

void ManualClock::Advance(double seconds) {
    std::lock_guard lock(_mutex);
    _real += seconds;
    // The cast truncates to the system clock's tick, so many tiny steps can leave _utc slightly
    // behind _real.
    _utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void ManualClock::SetUtcNow(std::chrono::system_clock::time_point utc) {
    std::lock_guard lock(_mutex);
    // Leaves _real alone, so a wall-clock jump does not disturb measured intervals.
    _utc = utc;
}

std::chrono::system_clock::time_point ManualClock::DefaultStart() {
    using namespace std::chrono;
    return sys_days{year{2026} / January / 15} + hours{12};
}

}  // namespace Platform
