#pragma once
// Task<T>: the result of an asynchronous operation, and the coroutine type that produces it.
//  - Eager: calling a Task coroutine runs its body at once, up to its first real suspension.
//  - Continuations resume on the main thread (inline when the task completes there).
//  - A failure is kept in the task and rethrown at co_await (and by Result()).
//
// A Task is a copyable handle to shared state: it can be stored, awaited several times and
// handed to WhenAll/WhenAny. Awaiting a completed task continues synchronously. A coroutine
// that throws OperationCanceledException ends Canceled, any other exception Faulted; no
// exception ever escapes a coroutine into std::terminate. Task<T> converts to Task<> (the
// same operation, without its value). T must be copyable: every awaiter gets its own copy.
// A default-constructed Task is empty (IsValid() false) and refuses every query.
// Two C++ traps: a lambda coroutine's captures live in the lambda object, so keep the lambda
// alive (or pass what it needs as parameters) until the task ends; and g++ 12 miscompiles a
// braced list inside a co_await expression, so build such a vector before awaiting.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Async/TaskState.h"
#include "Platform/Async/TaskStatus.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::Async {

template <typename T = void>
class Task;

namespace detail {

void ForgetTask(const std::shared_ptr<TaskStateBase>& state);
[[noreturn]] void ThrowEmptyTask();
bool IsCancellation(const std::exception_ptr& error);

// Completes the task after the frame is gone, so its awaiters never run on a dying frame.
template <typename Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        Promise& promise = handle.promise();
        auto state = std::move(promise._state);
        auto error = std::move(promise._error);
        auto finish = promise.TakeResult(state, std::move(error));
        handle.destroy();
        finish();
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::exception_ptr _error;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    Task<T> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }

    template <typename U>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        _result.emplace(std::forward<U>(value));
    }

    // Called with the frame still alive; the returned action runs after it is destroyed.
    auto TakeResult(std::shared_ptr<TaskState<T>>& state, std::exception_ptr error) {
        return [state = std::move(state), error = std::move(error), result = std::move(_result)]() mutable {
            if (error) {
                if (IsCancellation(error))
                    state->TryFinishCanceled(error);
                else
                    state->TrySetException(error);
            } else if (result) {
                state->TrySetResult(std::move(*result));
            } else {
                state->TrySetException(std::make_exception_ptr(
                    InvalidOperationException("The task coroutine ended without a result.")));
            }
        };
    }

private:
    std::optional<T> _result;
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}

    auto TakeResult(std::shared_ptr<TaskState<void>>& state, std::exception_ptr error) {
        return [state = std::move(state), error = std::move(error)]() {
            if (!error)
                state->TrySetResult();
            else if (IsCancellation(error))
                state->TryFinishCanceled(error);
            else
                state->TrySetException(error);
        };
    }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted task, or the OperationCanceledException of a cancelled one.
    std::exception_ptr Exception() const { return State().Exception(); }

    // The value of a completed task; rethrows its failure (the original exception, not
    // wrapped). An unfinished task is refused with InvalidOperationException: the main
    // thread cannot block on work that needs the main thread (use RunUntilComplete).
    const T& Result() const {
        return State().Value();
    }

    // Fire and forget: a failure is logged through Platform::Log, a cancellation is not.
    void Forget() const { detail::ForgetTask(_state); }

    // Awaiting: continues synchronously when completed, else on the main thread.
    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<detail::TaskState<T>> state;
            bool await_ready() const { return state->IsCompleted(); }
            bool await_suspend(std::coroutine_handle<> handle) {
                return state->AddContinuation(detail::TaskStateBase::Continuation{handle, nullptr});
            }
            T await_resume() const {
                return state->Value();
            }
        };
        State();
        return Awaiter{_state};
    }

    // The same operation seen as a Task<> (for WhenAll/WhenAny over mixed types).
    operator Task<void>() const;  // NOLINT: implicit like a derived-to-base conversion

    const std::shared_ptr<detail::TaskState<T>>& SharedState() const { return _state; }

    friend bool operator==(const Task& a, const Task& b) { return a._state == b._state; }

private:
    detail::TaskState<T>& State() const {
        if (!_state) detail::ThrowEmptyTask();
        return *_state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = detail::TaskPromise<void>;
    using ValueType = void;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateBase> state) : _state(std::move(state)) {}

    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);
    static Task FromCanceled();

    bool IsValid() const { return static_cast<bool>(_state); }
    TaskStatus Status() const { return State().Status(); }
    bool IsCompleted() const { return State().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return State().Exception(); }

    // Returns when the task succeeded; rethrows its failure; refuses an unfinished task.
    void Result() const {
        State().ThrowIfNotSucceeded();
    }

    void Forget() const { detail::ForgetTask(_state); }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<detail::TaskStateBase> state;
            bool await_ready() const { return state->IsCompleted(); }
            bool await_suspend(std::coroutine_handle<> handle) {
                return state->AddContinuation(detail::TaskStateBase::Continuation{handle, nullptr});
            }
            void await_resume() const {
                state->ThrowIfNotSucceeded();
            }
        };
        State();
        return Awaiter{_state};
    }

    const std::shared_ptr<detail::TaskStateBase>& SharedState() const { return _state; }

    friend bool operator==(const Task& a, const Task& b) { return a._state == b._state; }

private:
    detail::TaskStateBase& State() const {
        if (!_state) detail::ThrowEmptyTask();
        return *_state;
    }

    std::shared_ptr<detail::TaskStateBase> _state;
};

template <typename T>
Task<T>::operator Task<void>() const {
    return Task<void>(std::static_pointer_cast<detail::TaskStateBase>(_state));
}

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->_state);
}

inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->_state); }

}  // namespace detail

}  // namespace Platform::Async
