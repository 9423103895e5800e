#pragma once
// A property that can be read, set and subscribed to, with in-place editing.
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Scripts/Flow/IMutableProperty.h"
#include "Platform/Core/Exceptions.h"

namespace Korvashane::Engine::Flow {

template <typename T>
class DynamicProperty : public IMutableProperty<T> {
public:
    using PropertyEditor = std::function<T(T)>;

    operator T() const { return this->Get(); }  // NOLINT: reads as the value, as a property should

    // A mutator (returning nothing) changes the held value and the same value is set again,
    // so subscribers receive the edited object. An editor (returning a T) gives the new
    // value: Set(editor(Get())); an absent editor fails.
    template <typename F>
    void Edit(F&& action) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, T&>>) {
            T value = this->Get();
            if (IsPresent(action)) action(value);
            this->Set(value);
        } else {
            if (!IsPresent(action)) throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'editor')");
            this->Set(action(this->Get()));
        }
    }

private:
    template <typename F>
    static bool IsPresent(const F& action) {
        if constexpr (std::is_constructible_v<bool, const F&>) return static_cast<bool>(action);
        else return true;
    }
};

}  // namespace Korvashane::Engine::Flow
