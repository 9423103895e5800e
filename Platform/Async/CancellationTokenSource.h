#pragma once
// Owns the right to cancel. A copyable handle: copies cancel the same tokens.
// After Dispose(), Token(), Cancel() and CancelAfter() raise ObjectDisposedException;
// IsCancellationRequested still answers, and a second Dispose() does nothing.
#include <initializer_list>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Async {

namespace detail {
class CancellationState;
}

class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Cancelled as soon as any of the tokens is (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
    }
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& token) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{token});
    }
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
    }

    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    void Cancel();
    // Cancels once that many seconds of real time (the loop's clock) have passed, checked
    // each frame like Delay. Zero or less cancels at once.
    void CancelAfter(double seconds);

    bool IsDisposed() const;
    // Unlinks it from its parent tokens.
    void Dispose();

private:
    void ThrowIfDisposed() const;

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Platform::Async
