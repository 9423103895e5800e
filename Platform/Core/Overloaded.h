#pragma once
// A visitor made of several lambdas, one per alternative of a variant.

namespace Platform {

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace Platform
