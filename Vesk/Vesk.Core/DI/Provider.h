#pragma once
#include <functional>
#include <utility>

#include "Vesk/Vesk.Core/DI/IProvider.h"

namespace Korvashane::Vesk::Core {

// Calls its function on every request: objects made per request (use cases) come from here.
template <typename TResult>
class Provider final : public IProvider<TResult> {
public:
    explicit Provider(std::function<TResult()> providerFunction) : _providerFunction(std::move(providerFunction)) {}
    TResult Provide() override { return _providerFunction(); }

private:
    std::function<TResult()> _providerFunction;
};

}  // namespace Korvashane::Vesk::Core
