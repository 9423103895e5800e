#pragma once
// Makes a new object, from nothing or from an argument record.
namespace Korvashane::Vesk::Core {

template <typename TResult, typename... TArgs>
class IFactory;

template <typename TResult>
class IFactory<TResult> {
public:
    virtual ~IFactory() = default;
    virtual TResult Create() = 0;
};

template <typename TResult, typename TArgs>
class IFactory<TResult, TArgs> {
public:
    virtual ~IFactory() = default;
    virtual TResult Create(const TArgs& args) = 0;
};

}  // namespace Korvashane::Vesk::Core
