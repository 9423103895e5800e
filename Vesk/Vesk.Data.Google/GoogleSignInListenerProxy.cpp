#include "Vesk/Vesk.Data.Google/GoogleSignInListenerProxy.h"

#include <functional>
#include <utility>

#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"

namespace Korvashane::Vesk::Data::Google {

namespace {

// At once on the main thread, else at the next drain there. The listener is held by the
// queued call, so it outlives a proxy released in the meantime.
void OnMainThread(std::function<void()> action) {
    auto awaiter = Core::MainThreadDispatcher::SwitchToMainThread().GetAwaiter();
    if (awaiter.IsCompleted())
        action();
    else
        awaiter.OnCompleted(std::move(action));
}

}  // namespace

GoogleSignInListenerProxy::GoogleSignInListenerProxy(std::shared_ptr<IGoogleSignInListener> listener)
    : _listener(std::move(listener)) {}

void GoogleSignInListenerProxy::onSignInFail(const std::string& reason) {
    OnMainThread([listener = _listener, reason] {
        if (listener)
            listener->OnSignInFail(reason);
    });
}

void GoogleSignInListenerProxy::onSignInResult(const std::string& token) {
    OnMainThread([listener = _listener, token] {
        if (listener)
            listener->OnSignInResult(token);
    });
}

}  // namespace Korvashane::Vesk::Data::Google
