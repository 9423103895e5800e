#pragma once
// A value that may be absent. Optional<> is the untyped base with the factories;
// Optional<T> adds the value. Get() does not check: an empty one answers T's default.
#include <memory>
#include <utility>

namespace Korvashane::Engine::Flow {

template <typename T = void>
class Optional;

template <>
class Optional<void> {
public:
    Optional() = default;
    virtual ~Optional() = default;

    bool HasValue() const { return _hasValue; }

    static Optional<void> Empty() { return Optional<void>(); }
    template <typename T>
    static Optional<T> Empty() {
        return Optional<T>();
    }
    // Holds the value even when it is an absent pointer.
    template <typename T>
    static Optional<T> Of(T value) {
        return Optional<T>(std::move(value));
    }
    // Empty for an absent pointer.
    template <typename P>
    static Optional<P> OfNullable(P value) {
        return value ? Optional<P>(std::move(value)) : Optional<P>();
    }

protected:
    bool _hasValue = false;
};

template <typename T>
class Optional : public Optional<void> {
public:
    Optional() = default;
    explicit Optional(T value) : _value(std::move(value)) { _hasValue = true; }

    const T& Get() const { return _value; }

private:
    T _value{};
};

}  // namespace Korvashane::Engine::Flow
