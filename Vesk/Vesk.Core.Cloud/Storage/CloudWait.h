#pragma once
// The time limit of cloud requests: waits until the request finishes or the limit passes
// (real time on the loop's clock), whichever comes first. The request itself is not
// withdrawn when the limit passes.
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/WhenAny.h"

namespace Korvashane::Vesk::Core::Cloud::CloudWait {

inline Platform::Async::Task<> UntilDoneOrTimeout(Platform::Async::Task<> request, double seconds) {
    if (request.IsCompleted()) co_return;
    Platform::Async::CancellationTokenSource timer;
    auto delay = Platform::Async::Delay(seconds, timer.Token());
    std::vector<Platform::Async::Task<>> race;
    race.push_back(request);
    race.push_back(delay);
    (void)co_await Platform::Async::WhenAny(race);
    timer.Cancel();
}

}  // namespace Korvashane::Vesk::Core::Cloud::CloudWait
