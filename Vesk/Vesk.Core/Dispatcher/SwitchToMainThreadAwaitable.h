#pragma once
// co_await MainThreadDispatcher::SwitchToMainThread(): on the main thread the coroutine
// goes on at once, in the same frame; on any other thread it is queued and resumes on
// the main thread at the next drain. A cancelled token makes the await throw
// OperationCanceledException when it resumes; SwitchToMainThread() hands out the token
// that is never cancelled.
#include <coroutine>
#include <functional>
#include <utility>

#include "Platform/Async/CancellationToken.h"

namespace Korvashane::Vesk::Core {

class SwitchToMainThreadAwaitable {
public:
    class Awaiter {
    public:
        explicit Awaiter(Platform::Async::CancellationToken cancellationToken)
            : _cancellationToken(std::move(cancellationToken)) {}

        bool IsCompleted() const;
        void OnCompleted(std::function<void()> continuation) const;
        void GetResult() const { _cancellationToken.ThrowIfCancellationRequested(); }

        bool await_ready() const { return IsCompleted(); }
        void await_suspend(std::coroutine_handle<> handle) const {
            OnCompleted([handle] { handle.resume(); });
        }
        void await_resume() const { GetResult(); }

    private:
        Platform::Async::CancellationToken _cancellationToken;
    };

    explicit SwitchToMainThreadAwaitable(Platform::Async::CancellationToken cancellationToken = {})
        : _cancellationToken(std::move(cancellationToken)) {}

    Awaiter GetAwaiter() const { return Awaiter(_cancellationToken); }
    Awaiter operator co_await() const { return GetAwaiter(); }

private:
    Platform::Async::CancellationToken _cancellationToken;
};

}  // namespace Korvashane::Vesk::Core
