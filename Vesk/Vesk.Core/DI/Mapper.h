#pragma once
#include <functional>
#include <utility>

#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Core {

// A mapper made from a function, for conversions too small for a class of their own.
template <typename TInput, typename TOutput>
class Mapper final : public IMapper<TInput, TOutput> {
public:
    explicit Mapper(std::function<TOutput(const TInput&)> mapperFunction) : _mapperFunction(std::move(mapperFunction)) {}
    TOutput Map(const TInput& input) override { return _mapperFunction(input); }

private:
    std::function<TOutput(const TInput&)> _mapperFunction;
};

}  // namespace Korvashane::Vesk::Core
