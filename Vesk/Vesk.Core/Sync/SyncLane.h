#pragma once
// The one lane of a device's pushes and pulls of the player's records. Jobs start one at a
// time, in the order asked, so the device's writes reach the cloud in the order of its saves
// and a pull never reads the cloud while a push's write is on its way.
//  - Asking never blocks: it returns the job's task at once. A job asked of an idle lane starts
//    within the call (up to its first wait, as any task does); later ones start on the main
//    thread when the one before has ended. Only a caller that awaits its task waits.
//  - A push asked while the same push (same key) waits unstarted joins it and gets its task:
//    a push reads its rows when it starts, so the one run sends what both would have.
//  - A job that fails or is cancelled (the run ended under it) answers so to its own caller;
//    the lane goes on with the next.
// A job must never await another job of its lane: that one waits for it to end.
#include <any>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Korvashane::Vesk::Core::Sync {

class SyncLane {
public:
    template <typename T>
    using Job = std::function<Platform::Async::Task<T>()>;

    SyncLane();

    // Runs the push after every job asked before it, unless the same push waits unstarted.
    template <typename T>
    Platform::Async::Task<T> Push(const std::string& key, Job<T> job);
    // Runs the job after every job asked before it; it never joins another.
    template <typename T>
    Platform::Async::Task<T> Pull(Job<T> job);

    // Jobs asked and not started yet.
    std::size_t WaitingCount() const;
    // A job is under way.
    bool IsRunning() const;

private:
    struct Entry {
        std::string joinKey;  // empty: never joined
        std::any task;        // the Task<T> its callers get
        std::function<Platform::Async::Task<>()> start;
    };
    struct State {
        std::deque<Entry> waiting;
        bool running = false;
    };

    template <typename T>
    Platform::Async::Task<T> Add(const std::string& joinKey, Job<T> job);
    template <typename T>
    static Platform::Async::Task<> RunJob(Job<T> job, Platform::Async::TaskCompletionSource<T> answer);
    void StartDraining();
    static Platform::Async::Task<> Drain(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

template <typename T>
Platform::Async::Task<T> SyncLane::Push(const std::string& key, Job<T> job) {
    for (const auto& entry : _state->waiting)
        if (!key.empty() && entry.joinKey == key)
            if (const auto* joined = std::any_cast<Platform::Async::Task<T>>(&entry.task))
                return *joined;
    return Add<T>(key, std::move(job));
}

template <typename T>
Platform::Async::Task<T> SyncLane::Pull(Job<T> job) {
    return Add<T>({}, std::move(job));
}

template <typename T>
Platform::Async::Task<T> SyncLane::Add(const std::string& joinKey, Job<T> job) {
    Platform::Async::TaskCompletionSource<T> answer;
    auto task = answer.Task();
    _state->waiting.push_back(
        Entry{joinKey, task, [job = std::move(job), answer] { return RunJob<T>(job, answer); }});
    StartDraining();
    return task;
}

template <typename T>
Platform::Async::Task<> SyncLane::RunJob(Job<T> job, Platform::Async::TaskCompletionSource<T> answer) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await job();
            answer.TrySetResult();
        } else {
            answer.TrySetResult(co_await job());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (Platform::Async::detail::IsCancellation(failure))
        answer.TrySetCanceled();
    else
        answer.TrySetException(failure);
}

}  // namespace Korvashane::Vesk::Core::Sync
