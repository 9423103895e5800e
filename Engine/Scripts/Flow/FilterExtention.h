/*
 * Builds a FilterSource from a source and any callable predicate. The free function forwards to
 * the static one, which deduces the value type.
 */
#pragma once
#include <memory>

#include "Engine/Scripts/Flow/FilterSource.h"

namespace Korvashane::Engine::Flow {

class FilterExtention {
public:
    // Nothing is subscribed until the result is.
    template <typename S, typename F, typename T = SourceValueT<S>>
    static std::shared_ptr<FilterSource<T>> Filter(std::shared_ptr<S> target, F&& filterFunc) {
        // The predicate becomes a std::function, so it must be copyable; a null function pointer
        // becomes an absent predicate.
        return std::make_shared<FilterSource<T>>(std::shared_ptr<ISource<T>>(std::move(target)),
                                                 FilterFunction<T>(std::forward<F>(filterFunc)));
    }
};

template <typename S, typename F>
auto Filter(std::shared_ptr<S> target, F&& filterFunc) {
    return FilterExtention::Filter(std::move(target), std::forward<F>(filterFunc));
}

}  // namespace Korvashane::Engine::Flow
