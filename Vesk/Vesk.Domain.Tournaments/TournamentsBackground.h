#pragma once
// Awaiting side work whose failure must not reach the awaiter.
#include "Platform/Async/Task.h"

namespace Korvashane::Vesk::Domain::Tournaments::TournamentsBackground {

// Ends normally; a failure of the task is logged as a public warning.
Platform::Async::Task<> WarnOnFailure(Platform::Async::Task<> task);

// Ends normally; a failure of the task is logged as an error.
Platform::Async::Task<> LogFailure(Platform::Async::Task<> task);

}  // namespace Korvashane::Vesk::Domain::Tournaments::TournamentsBackground
