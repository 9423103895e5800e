/*
 * Settles a task's shared state once and runs the code waiting on it. The TrySet calls go through
 * TryFinish, which sets status and exception under the mutex, takes the waiting list out and calls
 * Dispatch after unlocking, so a waiter may query the same state without deadlock. Dispatch runs
 * the waiters in place on the main thread and otherwise posts them as one job.
 */
#include "Platform/Async/TaskState.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Async/MainThreadHandoff.h"
#include "Platform/Core/MainThread.h"

namespace Platform::Async::detail {

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(_mutex);
    return _status;
}

std::exception_ptr TaskStateBase::Exception() const {
    std::lock_guard lock(_mutex);
    return _exception;
}

bool TaskStateBase::AddContinuation(Continuation continuation) {
    MainThreadHandoff::HookReset();
    std::lock_guard lock(_mutex);
    // Checked under the same lock that TryFinish holds to change the status and take the list: a
    // continuation is either in that list or refused, never lost between.
    if (_status != TaskStatus::Running) return false;
    _continuations.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::OnCompleted(std::function<void(TaskStateBase&)> callback) {
    Continuation c{nullptr, std::move(callback)};
    if (!AddContinuation(c)) Run(c, *this);
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    // A faulted state must hold a real exception, because ThrowIfNotSucceeded rethrows it and
    // rethrowing a null pointer is undefined.
    if (!error) error = std::make_exception_ptr(Platform::Exception());
    return TryFinish(TaskStatus::Faulted, std::move(error), [] {});
}

bool TaskStateBase::TrySetCanceled() {
    return TryFinish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()), [] {});
}

void TaskStateBase::ThrowIfNotSucceeded() const {
    std::lock_guard lock(_mutex);
    switch (_status) {
        case TaskStatus::RanToCompletion: return;
        case TaskStatus::Running: throw InvalidOperationException("The task has not completed yet.");
        case TaskStatus::Faulted:
        case TaskStatus::Canceled: std::rethrow_exception(_exception);
    }
}

// Exceptions stop here, so one failing waiter does not keep the later ones in Dispatch's loop from
// running.
void TaskStateBase::Run(Continuation& continuation, TaskStateBase& state) {
    try {
        if (continuation.handle)
            continuation.handle.resume();
        else if (continuation.callback)
            continuation.callback(state);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("unknown exception in a task continuation");
    }
}

void TaskStateBase::Dispatch(std::vector<Continuation> waiting) {
    if (waiting.empty()) return;
    if (MainThread::IsCurrent()) {
        for (auto& c : waiting) Run(c, *this);
        return;
    }
    // The job owns a reference to the state, which may otherwise lose its last handle before the
    // queue runs; this needs a state owned by a shared_ptr.
    MainThreadHandoff::Post([self = shared_from_this(), waiting = std::move(waiting)]() mutable {
        for (auto& c : waiting) Run(c, *self);
    });
}

}  // namespace Platform::Async::detail
