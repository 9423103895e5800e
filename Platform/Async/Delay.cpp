/*
 * Turns each kind of wait into a frame number and a clock deadline for FrameScheduler, which
 * completes the task once both are reached.
 */
#include "Platform/Async/Delay.h"

#include <limits>

#include "Platform/Async/FrameScheduler.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/Time.h"

namespace Platform::Async {
namespace {

// Lies below every clock reading, so the frame number alone decides.
constexpr double kNoDeadline = -std::numeric_limits<double>::infinity();

}  // namespace

Task<> Delay(double seconds, CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) return Task<>::FromCanceled();
    // Written as a negation so that NaN also completes at once instead of becoming a deadline.
    if (!(seconds > 0)) return Task<>::CompletedTask();
    return detail::FrameScheduler::Instance().Schedule(Time::FrameCount() + 1, Time::RealtimeSinceStartup() + seconds,
                                                      cancellationToken);
}

Task<> NextFrame(CancellationToken cancellationToken) {
    return detail::FrameScheduler::Instance().Schedule(Time::FrameCount() + 1, kNoDeadline, cancellationToken);
}

Task<> Yield(CancellationToken cancellationToken) {
    // Called in frame 10 before the queue phase, this gives frame 10; during or after that phase,
    // 11.
    const bool beforeQueuePhase = Loop::IsInFrame() && Loop::CurrentPhase() < FramePhase::MainThreadQueue;
    const auto frame = beforeQueuePhase ? Time::FrameCount() : Time::FrameCount() + 1;
    return detail::FrameScheduler::Instance().Schedule(frame, kNoDeadline, cancellationToken);
}

}  // namespace Platform::Async
