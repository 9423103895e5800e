/*
 * Wraps a source in a DebounceSource and leaves all timing to it. The free function forwards to
 * the static one, which deduces the value type from the source type.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "Engine/Scripts/Flow/DebounceSource.h"

namespace Korvashane::Engine::Flow {

class DebounceSourceExtention {
public:
    // period in milliseconds.
    template <typename S, typename T = SourceValueT<S>>
    static std::shared_ptr<DebounceSource<T>> Debounce(std::shared_ptr<S> target, std::int32_t period, bool emitAsap = true) {
        // Converted to the ISource<T> handle here, so a caller may pass a pointer to a derived
        // source.
        return std::make_shared<DebounceSource<T>>(std::shared_ptr<ISource<T>>(std::move(target)), period, emitAsap);
    }
};

template <typename S>
auto Debounce(std::shared_ptr<S> target, std::int32_t period, bool emitAsap = true) {
    return DebounceSourceExtention::Debounce(std::move(target), period, emitAsap);
}

}  // namespace Korvashane::Engine::Flow
