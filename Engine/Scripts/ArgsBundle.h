#pragma once
// The text-keyed bag of a scene's arguments. Values are boxed as they were stored and read
// back as exactly that type; a key may hold an absent value (Set(key, nullptr)), which reads
// back as the empty value of a pointer or optional type, never as the default. The game keeps
// a scene's main argument under the empty key "".
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Scripts/UI/InvalidCastException.h"

namespace Korvashane::Engine {

namespace detail {

template <typename T>
struct IsNullableBox : std::is_pointer<T> {};
template <typename T>
struct IsNullableBox<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullableBox<std::weak_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullableBox<std::optional<T>> : std::true_type {};

// A boxed value as T: an empty box is the empty T where T can be empty; any other type
// than the one stored is an invalid cast.
template <typename T>
T Unbox(const std::any& box) {
    if (!box.has_value()) {
        if constexpr (IsNullableBox<T>::value) {
            return T{};
        } else {
            throw UI::InvalidCastException();
        }
    }
    if (const auto* value = std::any_cast<T>(&box))
        return *value;
    throw UI::InvalidCastException();
}

// What a value is boxed as: text literals become std::string, null becomes the empty box.
template <typename V>
std::any Box(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return std::any();
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return std::any(std::string(value));
    } else {
        return std::any(std::forward<V>(value));
    }
}

}  // namespace detail

class ArgsBundle {
public:
    using Data = std::map<std::string, std::any>;

    ArgsBundle() = default;
    explicit ArgsBundle(const Data& data) : _data(data) {}
    virtual ~ArgsBundle() = default;
    ArgsBundle(const ArgsBundle&) = default;
    ArgsBundle& operator=(const ArgsBundle&) = default;

    template <typename V>
    void Set(const std::string& key, V&& value) {
        _data[key] = detail::Box(std::forward<V>(value));
    }
    void Set(const Data& data);

    // The default when the key is missing; otherwise the stored value as T (InvalidCastException
    // for another type).
    template <typename T>
    T Get(const std::string& key, T defaultValue) const {
        auto it = _data.find(key);
        if (it == _data.end())
            return defaultValue;
        return detail::Unbox<T>(it->second);
    }

    void Remove(const std::string& key);
    void Clear();
    // A copy of every pair.
    Data GetData() const { return _data; }

private:
    Data _data;
};

}  // namespace Korvashane::Engine
