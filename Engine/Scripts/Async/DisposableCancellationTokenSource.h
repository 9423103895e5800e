#pragma once
// A cancellation source that can be released safely more than once.
#include <memory>
#include <optional>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Platform/Async/CancellationTokenSource.h"

namespace Korvashane::Engine::Async {

class DisposableCancellationTokenSource : public Flow::IDisposable {
public:
    DisposableCancellationTokenSource();
    explicit DisposableCancellationTokenSource(Platform::Async::CancellationTokenSource source);

    bool IsDisposed() const { return !_original.has_value(); }
    // Refused with ObjectDisposedException once the source is gone.
    Platform::Async::CancellationToken Token() const;
    // A new source cancelled when this one is.
    std::shared_ptr<DisposableCancellationTokenSource> CreateLinkedTokenSource() const;

    void Cancel();
    void Dispose() override;
    // Cancels, then disposes; nothing when already gone.
    void Release();

private:
    std::optional<Platform::Async::CancellationTokenSource> _original;
};

}  // namespace Korvashane::Engine::Async
