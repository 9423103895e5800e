#pragma once
// The source of time for the whole process. The loop, timers and delays all read it,
// so tests swap in a ManualClock and move time by hand.
#include <chrono>
#include <memory>
#include <mutex>

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic seconds; only differences are meaningful.
    virtual double RealSeconds() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    double RealSeconds() const override;
    std::chrono::system_clock::time_point UtcNow() const override;
};

// Moves only when told to. Safe to read from any thread.
class ManualClock final : public IClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point utcStart = DefaultStart());
    double RealSeconds() const override;
    std::chrono::system_clock::time_point UtcNow() const override;

    void Advance(double seconds);
    void SetUtcNow(std::chrono::system_clock::time_point utc);

    // 2026-01-15 12:00:00 UTC: a fixed, ordinary day for tests.
    static std::chrono::system_clock::time_point DefaultStart();

private:
    mutable std::mutex _mutex;
    double _real = 0;
    std::chrono::system_clock::time_point _utc;
};

}  // namespace Platform
