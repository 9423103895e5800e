/*
 * Wraps a function as an IFactory and caches nothing; SingleInstanceProvider adds the sharing.
 */
#pragma once
#include <functional>
#include <utility>

#include "Vesk/Vesk.Core/DI/IFactory.h"

namespace Korvashane::Vesk::Core {

// Calls its creation function on every Create.
template <typename TResult>
class Factory final : public IFactory<TResult> {
public:
    explicit Factory(std::function<TResult()> factoryFunction) : _factoryFunction(std::move(factoryFunction)) {}
    // With an empty function this throws std::bad_function_call, here and not at construction.
    TResult Create() override { return _factoryFunction(); }

private:
    std::function<TResult()> _factoryFunction;
};

}  // namespace Korvashane::Vesk::Core
