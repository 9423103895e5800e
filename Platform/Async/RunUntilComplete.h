#pragma once
// Blocking wait for tests and tools: runs frames until the task completes, then answers its
// value or rethrows its failure. On a ManualClock each frame moves the clock by
// `frameSeconds` (Loop::Step); on a real clock frames run as time passes (Loop::RunFrame).
// Gives up with TimeoutException after `maxFrames` frames or `maxRealSeconds` of wall time.
// Must not be called from inside a frame.
#include <cstdint>

#include "Platform/Async/Task.h"

namespace Platform::Async {

struct RunOptions {
    std::int64_t maxFrames = 1'000'000;
    double frameSeconds = 1.0 / 60;
    double maxRealSeconds = 30;
};

namespace detail {
void PumpUntil(const TaskStateBase& state, const RunOptions& options);
}

template <typename T>
T RunUntilComplete(const Task<T>& task, const RunOptions& options = {}) {
    if (!task.IsValid()) detail::ThrowEmptyTask();
    detail::PumpUntil(*task.SharedState(), options);
    if constexpr (std::is_void_v<T>)
        task.Result();
    else
        return task.Result();
}

}  // namespace Platform::Async
