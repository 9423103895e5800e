#pragma once
// The shared state behind a Task handle: status, failure, value and the code waiting on it.
// Completion is thread-safe and happens once. Waiters registered before completion run on
// the main thread: inline when completion happens there, else at the next drain of the
// main-thread queue.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Async/TaskStatus.h"

namespace Platform::Async::detail {

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    // Either a suspended coroutine to resume or a callback that receives the finished state.
    struct Continuation {
        std::coroutine_handle<> handle;
        std::function<void(TaskStateBase&)> callback;
    };

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    std::exception_ptr Exception() const;

    // False when already completed: the caller goes on synchronously instead.
    bool AddContinuation(Continuation continuation);
    // Runs the callback now when already completed (on this thread), else on completion.
    void OnCompleted(std::function<void(TaskStateBase&)> callback);

    bool TrySetResult() { return TryFinish(TaskStatus::RanToCompletion, nullptr, [] {}); }
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();
    // Cancelled with the given OperationCanceledException (a coroutine that threw one).
    bool TryFinishCanceled(std::exception_ptr error) { return TryFinish(TaskStatus::Canceled, std::move(error), [] {}); }

    // Rethrows the failure of a faulted or cancelled state; an unfinished one is refused.
    void ThrowIfNotSucceeded() const;

protected:
    template <typename Store>
    bool TryFinish(TaskStatus status, std::exception_ptr error, Store&& store) {
        std::vector<Continuation> waiting;
        {
            std::lock_guard lock(_mutex);
            if (_status != TaskStatus::Running) return false;
            store();
            _exception = std::move(error);
            _status = status;
            waiting.swap(_continuations);
        }
        Dispatch(std::move(waiting));
        return true;
    }

    mutable std::mutex _mutex;

private:
    void Dispatch(std::vector<Continuation> waiting);
    static void Run(Continuation& continuation, TaskStateBase& state);

    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _exception;
    std::vector<Continuation> _continuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return TryFinish(TaskStatus::RanToCompletion, nullptr, [&] { _value.emplace(std::move(value)); });
    }
    const T& Value() const {
        ThrowIfNotSucceeded();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

}  // namespace Platform::Async::detail
