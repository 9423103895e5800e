#pragma once
// A source of values. ISource<> (void) is the payload-less form.
#include <memory>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Engine/Scripts/Flow/Receiver.h"

namespace Korvashane::Engine::Flow {

template <typename T = void>
class ISource {
public:
    virtual ~ISource() = default;
    // The handle's Dispose removes the receiver again.
    virtual std::shared_ptr<IDisposable> Subscribe(Receiver<T> receiver) = 0;
};

namespace Detail {
template <typename T>
T SourceValueOf(ISource<T>*);
}

// The value type of a source type (void for the payload-less form).
template <typename S>
using SourceValueT = decltype(Detail::SourceValueOf(static_cast<S*>(nullptr)));

}  // namespace Korvashane::Engine::Flow
