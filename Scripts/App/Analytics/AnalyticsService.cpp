/*
 * Runs the start-up of an analytics sink and holds its events until that succeeds. TrackEvent
 * always queues first and then asks HandleEventsQueue to drain, which does nothing unless the
 * state is Ready. Calls to Initialize made during or after a start share one completion source.
 */
#include "Scripts/App/Analytics/AnalyticsService.h"

#include <exception>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/SwitchToMainThread.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Tessaline::App::Analytics {

using Korvashane::Engine::Logging::KVLog;

// Drops events still queued and forgets an earlier start, so it belongs before the first use, as
// in CreateSink.
void AnalyticsService::Prepare() {
    _eventsQueue.clear();
    _initializationTask = {};
    _state = ServiceState::None;
}

Platform::Async::Task<> AnalyticsService::Initialize() {
    if (_state != ServiceState::None) {
        // Another call started it: wait for its outcome (a failed start fails this call too).
        co_await _initializationTask.Task();
        co_await Platform::Async::SwitchToMainThread();
        HandleEventsQueue();
        co_return;
    }
    // Set before the first suspension, so a second call during start-up waits instead of starting
    // another.
    _state = ServiceState::Initializing;
    co_await Platform::Async::SwitchToMainThread();
    std::exception_ptr failure;
    try {
        co_await PerfromInitialization();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The state is reset before the waiters are told, so one that retries at once begins a new
        // attempt.
        _state = ServiceState::None;
        // Callers waiting on this attempt fail with it instead of waiting forever; the next
        // Initialize starts over with a new completion source.
        auto waiting = std::exchange(_initializationTask, {});
        waiting.TrySetException(Platform::AggregateException(failure));
        throw Platform::AggregateException(failure);
    }
    // Ready must come before the result: resumed waiters drain the queue, which needs this state.
    _state = ServiceState::Ready;
    _initializationTask.TrySetResult(true);
    co_await Platform::Async::SwitchToMainThread();
    HandleEventsQueue();
}

void AnalyticsService::TrackEvent(const std::string& eventName, const OptionalAnalyticsArgs& args) {
    _eventsQueue.emplace_back(eventName, args);
    HandleEventsQueue();
}

void AnalyticsService::HandleEventsQueue() {
    while (!_eventsQueue.empty() && _state == ServiceState::Ready) {
        auto [name, args] = std::move(_eventsQueue.front());
        // Removed before delivery, so an event that throws is not sent again and an event tracked
        // during delivery cannot repeat it.
        _eventsQueue.pop_front();
        try {
            PerformTrackEvent(name, args);
        } catch (...) {
            KVLog::LogError("Analytics event " + name + " could not be delivered by " + Name() + ":");
            KVLog::LogError(std::current_exception());
        }
    }
}

}  // namespace Korvashane::Tessaline::App::Analytics
