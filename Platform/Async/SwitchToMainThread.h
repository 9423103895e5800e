#pragma once
// co_await SwitchToMainThread(): continues on the main thread. On the main thread it goes on
// synchronously; elsewhere the rest of the coroutine is posted to the main-thread queue and
// runs at its next drain. A token cancelled by then makes the await throw
// OperationCanceledException.
#include <coroutine>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Async {

class SwitchToMainThreadAwaitable {
public:
    explicit SwitchToMainThreadAwaitable(CancellationToken cancellationToken = {})
        : _cancellationToken(std::move(cancellationToken)) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const;

private:
    CancellationToken _cancellationToken;
};

inline SwitchToMainThreadAwaitable SwitchToMainThread(CancellationToken cancellationToken = {}) {
    return SwitchToMainThreadAwaitable(std::move(cancellationToken));
}

}  // namespace Platform::Async
