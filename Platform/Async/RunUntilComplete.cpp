#include "Platform/Async/RunUntilComplete.h"

#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Loop.h"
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
            if (!state.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

}  // namespace Platform::Async::detail
