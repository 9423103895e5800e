#pragma once
// A receiver of a source's values. Copies of one receiver are the same receiver: equality is
// identity of the wrapped callable, so removing a receiver removes one registration of it.
// A default-constructed receiver is absent.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvashane::Engine::Flow {

template <typename T>
struct ReceiverSignature {
    using Type = void(const T&);
};
template <>
struct ReceiverSignature<void> {
    using Type = void();
};

template <typename T = void>
class Receiver {
public:
    using Function = std::function<typename ReceiverSignature<T>::Type>;

    Receiver() = default;
    Receiver(std::nullptr_t) {}  // NOLINT: an absent receiver reads naturally as nullptr

    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, Receiver> &&
                 !std::same_as<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::constructible_from<Function, F>)
    Receiver(F&& function) {  // NOLINT: implicit, so lambdas subscribe directly
        Function wrapped(std::forward<F>(function));
        if (wrapped) _function = std::make_shared<const Function>(std::move(wrapped));
    }

    explicit operator bool() const { return static_cast<bool>(_function); }

    template <typename... Args>
    void operator()(Args&&... args) const {
        (*_function)(std::forward<Args>(args)...);
    }

    bool operator==(const Receiver& other) const { return _function == other._function; }

private:
    std::shared_ptr<const Function> _function;
};

}  // namespace Korvashane::Engine::Flow
