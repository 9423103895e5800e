#pragma once
// The handle a source gives for one receiver. Dispose removes that registration once;
// later calls do nothing. It holds the source's receiver list weakly, so disposing after
// the source is gone is harmless. DataSubscription<> (void) is the payload-less twin.
#include <memory>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Engine/Scripts/Flow/ISourceEmitter.h"

namespace Korvashane::Engine::Flow::Generic {

template <typename T = void>
class DataSubscription final : public IDisposable {
public:
    DataSubscription(ISourceEmitter<T>& emitter, Receiver<T> receiver)
        : _emitter(emitter.Emitter().Weak()), _receiver(std::move(receiver)) {
        emitter.Emitter().Add(_receiver);
    }

    void Dispose() override {
        if (_isDisposed) return;
        _isDisposed = true;
        if (auto list = _emitter.lock(); list && _receiver) list->Remove(_receiver);
    }

    bool IsDisposed() const { return _isDisposed; }

private:
    bool _isDisposed = false;
    std::weak_ptr<typename ReceiverList<T>::Shared> _emitter;
    Receiver<T> _receiver;
};

}  // namespace Korvashane::Engine::Flow::Generic
