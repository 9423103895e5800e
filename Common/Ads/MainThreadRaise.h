#pragma once
// Runs an SDK callback's continuation on the main thread: at once when already there, else at
// the next drain of the main-thread queue. A subscriber that throws ends only that
// continuation and is written to the log.
#include <functional>

namespace Korvashane::Common::Ads::Mediation {

void RunOnMainThread(std::function<void()> continuation);

}  // namespace Korvashane::Common::Ads::Mediation
