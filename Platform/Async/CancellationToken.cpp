/*
 * Forwards to the shared cancellation state; a token without one reports no cancellation and
 * registers nothing.
 */
#include "Platform/Async/CancellationToken.h"

#include "Platform/Async/CancellationState.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::Async {

bool CancellationToken::IsCancellationRequested() const { return _state && _state->IsCancellationRequested(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    // An empty registration is returned when there is no state or nothing to call, so callers need
    // no check of their own.
    if (!_state || !callback) return {};
    auto id = _state->Register(std::move(callback));
    return CancellationTokenRegistration(_state, id);
}

}  // namespace Platform::Async
