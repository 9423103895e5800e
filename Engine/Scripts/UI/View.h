#pragma once
// The framework's base view component. Its tag lets an adapter find the data behind a view.
#include <any>
#include <memory>
#include <optional>
#include <type_traits>

#include "Engine/Scripts/UI/InvalidCastException.h"
#include "Platform/Core/Component.h"

namespace Korvashane::Engine::UI {

namespace detail {
template <typename T>
struct IsNullable : std::is_pointer<T> {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::weak_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};
}  // namespace detail

class View : public Platform::Component {
public:
    View() = default;
    // A copied view starts without a tag: the tag belongs to the data bound at run time.
    View(const View& other) : Platform::Component(other) {}

    const std::any& ViewTag() const { return _viewTag; }
    void SetViewTag(std::any tag) { _viewTag = std::move(tag); }

    // The tag as T. No tag answers the empty T for pointers and optionals; a tag of another
    // type, or no tag where T cannot be empty, fails with InvalidCastException.
    template <typename T>
    T GetViewTag() const {
        if (!_viewTag.has_value()) {
            if constexpr (detail::IsNullable<T>::value) {
                return T{};
            } else {
                throw InvalidCastException();
            }
        }
        if (const auto* value = std::any_cast<T>(&_viewTag)) return *value;
        throw InvalidCastException();
    }

private:
    std::any _viewTag;
};

}  // namespace Korvashane::Engine::UI
