/*
 * Two coroutines that await a task and turn its exception into a log entry; they differ only in
 * the log level.
 */
#include "Vesk/Vesk.Domain.Tournaments/TournamentsBackground.h"

#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Tournaments::TournamentsBackground {

// The task is taken by value, so the coroutine frame keeps it alive during the wait.
Platform::Async::Task<> WarnOnFailure(Platform::Async::Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& exception) {
        Core::VLog::LogPublicWarning(exception);
    }
}

Platform::Async::Task<> LogFailure(Platform::Async::Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& exception) {
        Core::VLog::LogError(exception);
    }
}

}  // namespace Korvashane::Vesk::Domain::Tournaments::TournamentsBackground
