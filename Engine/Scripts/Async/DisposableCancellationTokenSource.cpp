/*
 * Wraps a cancellation source in an optional whose emptiness means disposed. Once it is empty,
 * Cancel, Dispose and Release do nothing, while asking for a token throws.
 */
#include "Engine/Scripts/Async/DisposableCancellationTokenSource.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Async {

DisposableCancellationTokenSource::DisposableCancellationTokenSource()
    : _original(Platform::Async::CancellationTokenSource()) {}

DisposableCancellationTokenSource::DisposableCancellationTokenSource(Platform::Async::CancellationTokenSource source)
    : _original(std::move(source)) {}

Platform::Async::CancellationToken DisposableCancellationTokenSource::Token() const {
    if (!_original) throw Platform::ObjectDisposedException("Cannot access a disposed object. Object name: 'CancellationTokenSource'.");
    return _original->Token();
}

std::shared_ptr<DisposableCancellationTokenSource> DisposableCancellationTokenSource::CreateLinkedTokenSource() const {
    // Goes through Token(), so linking to a disposed source throws as well.
    return std::make_shared<DisposableCancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(Token()));
}

void DisposableCancellationTokenSource::Cancel() {
    if (_original) _original->Cancel();
}

void DisposableCancellationTokenSource::Dispose() {
    if (!_original) return;
    _original->Dispose();
    // Emptying the optional makes IsDisposed() true and turns later calls into no-ops.
    _original.reset();
}

void DisposableCancellationTokenSource::Release() {
    if (!_original) return;
    // Has to come before Dispose(), which drops the source that would signal the cancellation.
    _original->Cancel();
    Dispose();
}

}  // namespace Korvashane::Engine::Async
