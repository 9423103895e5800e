#pragma once
// An event member of a component. Unlike a Signal it can be copied: a copied component (by
// Instantiate) starts with no receivers, since receivers are bound by code to one instance.
#include <utility>

#include "Platform/Core/Signal.h"

namespace Platform {

template <typename... Args>
class ComponentEvent {
public:
    ComponentEvent() = default;
    ComponentEvent(const ComponentEvent&) {}
    ComponentEvent& operator=(const ComponentEvent&) { return *this; }

    Connection AddListener(typename Signal<Args...>::Handler handler) { return _signal.Connect(std::move(handler)); }
    void RemoveAllListeners() { _signal.DisconnectAll(); }
    void Invoke(Args... args) { _signal.Emit(std::forward<Args>(args)...); }
    std::size_t ListenerCount() const { return _signal.Count(); }

private:
    Signal<Args...> _signal;
};

}  // namespace Platform
