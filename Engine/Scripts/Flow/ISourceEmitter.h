#pragma once
// The emitting side of a source: its receiver list (the Emitter event) and Accept.
// ISourceEmitter<> (void) is the payload-less form.
#include "Engine/Scripts/Flow/ReceiverList.h"

namespace Korvashane::Engine::Flow {

template <typename T = void>
class ISourceEmitter {
public:
    virtual ~ISourceEmitter() = default;
    // Receivers added here directly get no replay.
    virtual ReceiverList<T>& Emitter() = 0;
    virtual void Accept(const T& data) = 0;
};

template <>
class ISourceEmitter<void> {
public:
    virtual ~ISourceEmitter() = default;
    virtual ReceiverList<void>& Emitter() = 0;
    virtual void Accept() = 0;
};

}  // namespace Korvashane::Engine::Flow
