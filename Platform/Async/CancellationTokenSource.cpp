/*
 * Turns a cancel request into a call on one shared state that the source, its copies and its
 * tokens point to. Linked sources hang a callback on each parent's state and timed ones on a Delay
 * task; both callbacks reach their target through a weak pointer. Dispose marks that state, so the
 * guarded methods then throw on all copies alike.
 */
#include "Platform/Async/CancellationTokenSource.h"

#include "Platform/Async/CancellationState.h"
#include "Platform/Async/Delay.h"
#include "Platform/Core/Exceptions.h"

namespace Platform::Async {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> child = linked._state;
    for (const auto& token : tokens) {
        const auto& parent = token.SharedState();
        // A token without a state has nothing to register on, so it adds no link.
        if (!parent) continue;
        // The parent holds the child weakly: a forgotten linked source does not live on.
        auto id = parent->Register([child] {
            if (auto c = child.lock()) c->Cancel();
        });
        // Id 0 stands for no registration, so there is nothing for DropLinks to undo later.
        if (id != 0) linked._state->AddLink(parent, id);
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->IsCancellationRequested(); }

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    _state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    ThrowIfDisposed();
    if (seconds <= 0) {
        _state->Cancel();
        return;
    }
    std::weak_ptr<detail::CancellationState> weak = _state;
    // The timer waits on this source's own token, so an earlier Cancel() ends it as Canceled and
    // the status check below skips the second cancel.
    auto timer = Delay(seconds, CancellationToken(_state));
    timer.SharedState()->OnCompleted([weak](detail::TaskStateBase& finished) {
        if (finished.Status() != TaskStatus::RanToCompletion) return;
        if (auto state = weak.lock()) state->Cancel();
    });
}

bool CancellationTokenSource::IsDisposed() const { return _state->IsDisposed(); }

void CancellationTokenSource::Dispose() {
    if (_state->IsDisposed()) return;
    _state->MarkDisposed();
    _state->DropLinks();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (_state->IsDisposed()) throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
}

}  // namespace Platform::Async
