#pragma once
// Hands out an object; whether it is new or shared is the implementation's business.
namespace Korvashane::Vesk::Core {

template <typename T>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual T Provide() = 0;
};

}  // namespace Korvashane::Vesk::Core
