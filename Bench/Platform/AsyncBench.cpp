/*
 * Times a task's round trip through a coroutine, and a loop frame while 10,000 routines or delays
 * are in flight. FreshLoop comes first each time because the loop and the clock are shared by the
 * process. With the manual clock, waits of 1e9 seconds stay pending however many frames are
 * stepped.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routines.h"

namespace {

using namespace Platform;

void FreshLoop() {
    Log::SetStderrEnabled(false);
    MainThread::BindToCurrentThread();
    Time::UseManualClock();
    Loop::Reset();
}

// The task is taken by value, so the coroutine's own frame keeps it alive while suspended.
Async::Task<int> AwaitOnce(Async::Task<int> input) { co_return co_await input; }

// One task created, awaited by a coroutine and completed on the main thread.
void BM_TaskCreateAwaitComplete(benchmark::State& state) {
    FreshLoop();
    for (auto _ : state) {
        Async::TaskCompletionSource<int> source;
        auto awaiting = AwaitOnce(source.Task());
        // The source is completed only after the coroutine has begun to wait, so the suspended
        // path is the one measured.
        source.SetResult(1);
        benchmark::DoNotOptimize(awaiting.Result());
    }
}
BENCHMARK(BM_TaskCreateAwaitComplete);

Routines::Routine WaitLong() {
    for (;;) co_yield Routines::WaitForSeconds{1e9};
}

Routines::Routine EveryFrame() {
    for (;;) co_yield nullptr;
}

// One frame of the loop while 10,000 routines wait on seconds (none resumes) or resume each frame.
template <Routines::Routine (*Make)()>
void BM_FrameWith10000Routines(benchmark::State& state) {
    FreshLoop();
    {
        // The inner scope destroys the runner and its routines before the loop is reset.
        Routines::RoutineRunner runner;
        for (int i = 0; i < 10000; ++i) runner.Start(Make());
        for (auto _ : state) Loop::Step(1.0 / 60);
        state.counters["routines"] = static_cast<double>(runner.RunningCount());
    }
    Loop::Reset();
}
BENCHMARK_TEMPLATE(BM_FrameWith10000Routines, WaitLong)->Name("BM_FrameWith10000PendingRoutines");
BENCHMARK_TEMPLATE(BM_FrameWith10000Routines, EveryFrame)->Name("BM_FrameWith10000RoutinesResumedEachFrame");

// One frame while 10,000 async delays are pending.
void BM_FrameWith10000PendingDelays(benchmark::State& state) {
    FreshLoop();
    // Holds the tasks for the whole run, so all the delays have an owner while frames are stepped.
    std::vector<Async::Task<>> delays;
    for (int i = 0; i < 10000; ++i) delays.push_back(Async::Delay(1e9));
    for (auto _ : state) Loop::Step(1.0 / 60);
    Loop::Reset();
}
BENCHMARK(BM_FrameWith10000PendingDelays);

}  // namespace
