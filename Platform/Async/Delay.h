#pragma once
// Waits measured on the frame loop. All resume on the main thread, in the MainThreadQueue
// phase of a frame (after the queue drain), and only while frames run:
//  - NextFrame(): called during frame N (any phase) or between frames N and N+1, it
//    resumes in frame N+1.
//  - Yield(): resumes at the next chance: in this frame when called before its
//    MainThreadQueue phase, else in the next frame.
//  - Delay(s): real seconds on the loop's clock (Time::RealtimeSinceStartup); resumes in the
//    first frame whose MainThreadQueue phase sees the clock at or past the deadline
//    (within a nanosecond). s <= 0 completes at once. Cancellation cancels the task at once.
// A token already cancelled gives a cancelled task. Loop::Reset() cancels every pending wait.
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Async {

Task<> Delay(double seconds, CancellationToken cancellationToken = {});
Task<> NextFrame(CancellationToken cancellationToken = {});
Task<> Yield(CancellationToken cancellationToken = {});

}  // namespace Platform::Async
