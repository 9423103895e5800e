/*
 * A mutex-guarded queue carries work from any thread to the one that drains it. Post appends an
 * action, then signals both a blocked WaitForPost and the optional wake handler; Drain takes the
 * whole queue and runs it in posting order. One lazily created state holds the queue, the handler
 * and the main thread's id.
 */
#include "Platform/Core/MainThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    // Evaluated on the first call of Q(), so whichever thread gets there first is recorded until
    // BindToCurrentThread replaces it.
    std::thread::id mainId = std::this_thread::get_id();
    std::function<void()> wake;
    std::condition_variable posted;
};

// Never destroyed: threads that outlive main (the cloud emulator's worker in a run that ends
// without the end of the run) still hand work over while the exit handlers run.
QueueState& Q() {
    static auto* state = new QueueState();
    return *state;
}

}  // namespace

void MainThread::BindToCurrentThread() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.mainId = std::this_thread::get_id();
}

bool MainThread::IsCurrent() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.mainId == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> action) {
    auto& q = Q();
    std::function<void()> wake;
    {
        std::lock_guard lock(q.mutex);
        q.actions.push_back(std::move(action));
        // Copied under the lock but called after it is released: a handler that calls back into
        // this class would otherwise lock the same non-recursive mutex twice.
        wake = q.wake;
    }
    q.posted.notify_all();
    if (wake) wake();
}

bool MainThread::WaitForPost(double seconds) {
    auto& q = Q();
    std::unique_lock lock(q.mutex);
    // The predicate is checked before sleeping too, so work already queued returns at once, and a
    // spurious wake goes on waiting.
    return q.posted.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !q.actions.empty(); });
}

void MainThread::SetWakeHandler(std::function<void()> wake) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.wake = std::move(wake);
}

std::size_t MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        auto& q = Q();
        std::lock_guard lock(q.mutex);
        // The swap empties the shared queue in one step, so actions run without the lock and may
        // call Post themselves.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("unknown exception in a main-thread action");
        }
    }
    return batch.size();
}

std::size_t MainThread::PendingCount() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThread::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

}  // namespace Platform
