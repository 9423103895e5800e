#include "Platform/Async/RunUntilComplete.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"

namespace Platform::Async::detail {

void PumpUntil(const TaskStateBase& state, const RunOptions& options) {
    if (state.IsCompleted()) return;
    if (Loop::IsInFrame())
        throw InvalidOperationException("RunUntilComplete cannot run inside a frame: the task would wait on itself.");
    const auto started = std::chrono::steady_clock::now();
    const auto wallLimit = std::chrono::duration<double>(options.maxRealSeconds);
    for (std::int64_t frames = 0; !state.IsCompleted(); ++frames) {
        if (frames >= options.maxFrames || std::chrono::steady_clock::now() - started > wallLimit)
            throw TimeoutException("The task did not complete within the frames allowed.");
        if (std::dynamic_pointer_cast<ManualClock>(Time::SharedClock())) {
            Loop::Step(options.frameSeconds);
            // Lets worker threads that complete tasks make progress between fake frames.
            std::this_thread::yield();
        } else {
            Loop::RunFrame();
            // Wait for the worker's answer (posted to the main thread) or the next frame a
            // module needs, instead of sleeping a fixed while.
            if (!state.IsCompleted()) {
                const auto needed = Loop::SecondsUntilFrameNeeded();
                if (!needed || *needed > 0) MainThread::WaitForPost(std::min(needed.value_or(0.01), 0.01));
            }
        }
    }
}

}  // namespace Platform::Async::detail
