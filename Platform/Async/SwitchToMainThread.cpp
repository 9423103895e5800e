/*
 * Continues at once on the main thread; elsewhere hands the coroutine to MainThreadHandoff to be
 * resumed.
 */
#include "Platform/Async/SwitchToMainThread.h"

#include "Platform/Async/MainThreadHandoff.h"
#include "Platform/Core/MainThread.h"

namespace Platform::Async {

bool SwitchToMainThreadAwaitable::await_ready() const { return MainThread::IsCurrent(); }

void SwitchToMainThreadAwaitable::await_suspend(std::coroutine_handle<> handle) const {
    detail::MainThreadHandoff::Post([handle] { handle.resume(); });
}

// Runs on both paths, so a cancelled token throws even when nothing was suspended.
void SwitchToMainThreadAwaitable::await_resume() const { _cancellationToken.ThrowIfCancellationRequested(); }

}  // namespace Platform::Async
