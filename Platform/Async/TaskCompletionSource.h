#pragma once
// The producer side of a Task: whoever finishes the work completes it, from any thread.
// Only the first completion counts: SetResult/SetException/SetCanceled on a completed
// source do nothing; the TrySet forms answer whether they completed it.
// The source is a copyable handle. When the last copy goes away before completing, the
// task is cancelled, so nobody waits forever on work that can no longer finish.
#include <exception>
#include <memory>
#include <utility>

#include "Platform/Async/Task.h"

namespace Platform::Async {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Async::Task<T> Task() const { return Async::Task<T>(_producer->state); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) const {
        return _producer->state->TrySetResult(std::move(value));
    }
    template <typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult() const {
        return _producer->state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr error) const { return _producer->state->TrySetException(std::move(error)); }
    template <typename E>
        requires std::is_base_of_v<std::exception, E>
    bool TrySetException(const E& error) const {
        return TrySetException(std::make_exception_ptr(error));
    }
    bool TrySetCanceled() const { return _producer->state->TrySetCanceled(); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) const {
        TrySetResult(std::move(value));
    }
    template <typename U = T>
        requires std::is_void_v<U>
    void SetResult() const {
        TrySetResult();
    }
    void SetException(std::exception_ptr error) const { TrySetException(std::move(error)); }
    template <typename E>
        requires std::is_base_of_v<std::exception, E>
    void SetException(const E& error) const {
        TrySetException(error);
    }
    void SetCanceled() const { TrySetCanceled(); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->TrySetCanceled(); }
    };

    std::shared_ptr<Producer> _producer;
};

}  // namespace Platform::Async
