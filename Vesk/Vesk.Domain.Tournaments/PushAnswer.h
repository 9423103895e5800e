#pragma once
// The tournament pushes answer true once the cloud has acknowledged their write; with nothing
// to send, each answers what it always has (the statistics push true, the others false).
#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::Tournaments {

inline Platform::Async::Task<bool> AnswerOf(Platform::Async::Task<PushOutcome> pushing, bool whenNothingToPush) {
    const auto outcome = co_await pushing;
    co_return outcome == PushOutcome::Pushed || (whenNothingToPush && outcome == PushOutcome::NothingToPush);
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
