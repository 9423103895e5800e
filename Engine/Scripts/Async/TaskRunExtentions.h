#pragma once
// Time limits and cancellation guards for tasks.
#include <chrono>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Task.h"

namespace Korvashane::Engine::Async {

class TaskRunExtentions {
public:
    using TimeSpan = std::chrono::duration<double>;

    // Completes when the task completes or the time span has passed (real time on the loop's
    // clock), whichever is first. It neither cancels the task nor fails when the time runs out,
    // and does not pass on the task's own failure; the task goes on in the background.
    static Platform::Async::Task<> Timeout(Platform::Async::Task<> task, TimeSpan timeSpan);

    // Cancelled at once when the token already is; otherwise checks once per frame: completes
    // successfully when the task has completed (whatever its outcome), and is cancelled when
    // the token is before that.
    static Platform::Async::Task<> RunWithToken(Platform::Async::Task<> task, Platform::Async::CancellationToken cancellationToken);

    // The same, but answers the task's result or passes on its failure.
    template <typename T>
    static Platform::Async::Task<T> RunWithToken(Platform::Async::Task<T> task, Platform::Async::CancellationToken cancellationToken) {
        cancellationToken.ThrowIfCancellationRequested();
        while (!task.IsCompleted()) {
            cancellationToken.ThrowIfCancellationRequested();
            co_await Platform::Async::Yield();
        }
        cancellationToken.ThrowIfCancellationRequested();
        co_return co_await task;
    }
};

}  // namespace Korvashane::Engine::Async
