#include "Platform/Async/FrameScheduler.h"

#include <algorithm>

#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"

namespace Platform::Async::detail {
namespace {

// Sums of frame deltas drift by a few ulps; a deadline that close counts as reached.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

FrameScheduler& FrameScheduler::Instance() {
    // Never destroyed: waits still pending at exit stay reachable instead of dangling.
    static auto* instance = new FrameScheduler();
    return *instance;
}

void FrameScheduler::EnsureAttached() {
    // Loop's signals are main-thread objects; a first use on a worker attaches at the next drain.
    {
        std::lock_guard lock(_mutex);
        if (_attached) return;
        if (!MainThread::IsCurrent()) {
            MainThread::Post([this] { EnsureAttached(); });
            return;
        }
        _attached = true;
    }
    _frameConnection = Loop::On(FramePhase::MainThreadQueue, [this] { OnFrame(); });
    _resetConnection = Loop::OnReset().Connect([this] { OnReset(); });
    // A waiting delay needs a frame at its deadline; a wait for a frame, the next one.
    _wakeConnection = Loop::AddWakeSource([this](double& soonest) {
        std::lock_guard lock(_mutex);
        const auto frame = Time::FrameCount();
        const auto now = Time::RealtimeSinceStartup();
        for (const auto& entry : _entries)
            soonest = std::min(soonest, entry.frame > frame + 1 ? 0.0 : std::max(0.0, entry.deadline - now));
    });
}

Task<> FrameScheduler::Schedule(std::int64_t frame, double deadline, const CancellationToken& token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    EnsureAttached();
    auto state = std::make_shared<TaskState<void>>();
    {
        std::lock_guard lock(_mutex);
        if (_resetting) {
            state->TrySetCanceled();
            return Task<>(state);
        }
    }
    CancellationTokenRegistration registration;
    if (token.CanBeCanceled()) {
        std::weak_ptr<TaskState<void>> weak = state;
        registration = token.Register([weak] {
            if (auto s = weak.lock()) s->TrySetCanceled();
        });
    }
    {
        std::lock_guard lock(_mutex);
        _entries.push_back(Entry{state, frame, deadline, std::move(registration)});
    }
    return Task<>(state);
}

std::size_t FrameScheduler::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

void FrameScheduler::OnFrame() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(_mutex);
        if (_entries.empty()) return;
        const auto frame = Time::FrameCount();
        const auto now = Time::RealtimeSinceStartup();
        // Waits that go on stay where they are; only the finished ones move.
        auto kept = _entries.begin();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->state->IsCompleted() || (it->frame <= frame && now + kTimeTolerance >= it->deadline)) {
                due.push_back(std::move(*it));
            } else {
                if (kept != it) *kept = std::move(*it);
                ++kept;
            }
        }
        _entries.erase(kept, _entries.end());
    }
    // Completion runs awaiters inline; they may add waits, which go to the next frame.
    for (auto& entry : due) {
        entry.registration.Dispose();
        entry.state->TrySetResult();
    }
}

void FrameScheduler::OnReset() {
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_entries);
        _resetting = true;
    }
    for (auto& entry : dropped) {
        entry.registration.Dispose();
        entry.state->TrySetCanceled();
    }
    std::lock_guard lock(_mutex);
    _resetting = false;
}

}  // namespace Platform::Async::detail
