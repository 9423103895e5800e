#pragma once
// Tells an operation that its result is no longer wanted. Copyable; a default token (None())
// is never cancelled. Callbacks run on the thread that cancels.
#include <functional>
#include <memory>

#include "Platform/Async/CancellationTokenRegistration.h"

namespace Platform::Async {

namespace detail {
class CancellationState;
}

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws Platform::OperationCanceledException when cancelled.
    void ThrowIfCancellationRequested() const;

    // Runs the callback once when cancelled; at once (here) when already cancelled.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a._state == b._state; }

    const std::shared_ptr<detail::CancellationState>& SharedState() const { return _state; }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Platform::Async
