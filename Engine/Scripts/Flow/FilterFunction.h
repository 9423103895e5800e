/*
 * Gives filter predicates one copyable type that can also be empty.
 */
#pragma once
#include <functional>

namespace Korvashane::Engine::Flow {

template <typename T>
using FilterFunction = std::function<bool(const T&)>;

}  // namespace Korvashane::Engine::Flow
