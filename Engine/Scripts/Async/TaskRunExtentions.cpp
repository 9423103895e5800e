/*
 * Waits on a task by racing it against a delay or by polling it once per frame; neither way stops
 * the task itself.
 */
#include "Engine/Scripts/Async/TaskRunExtentions.h"

#include <vector>

#include "Platform/Async/WhenAny.h"

namespace Korvashane::Engine::Async {

Platform::Async::Task<> TaskRunExtentions::Timeout(Platform::Async::Task<> task, TimeSpan timeSpan) {
    std::vector<Platform::Async::Task<>> racers;
    racers.push_back(task);
    // TimeSpan counts seconds as a double, so 250 ms is passed as 0.25.
    racers.push_back(Platform::Async::Delay(timeSpan.count()));
    auto first = Platform::Async::WhenAny(racers);
    (void)co_await first;
}

Platform::Async::Task<> TaskRunExtentions::RunWithToken(Platform::Async::Task<> task,
                                                        Platform::Async::CancellationToken cancellationToken) {
    // Checked before the task, so a cancelled token wins even over a completed task.
    cancellationToken.ThrowIfCancellationRequested();
    while (!task.IsCompleted()) {
        cancellationToken.ThrowIfCancellationRequested();
        co_await Platform::Async::Yield();
    }
}

}  // namespace Korvashane::Engine::Async
