#pragma once
// The log form shared by every entity: field texts in single quotes, separated by ", ".
// Numbers in invariant decimal, bools as "True"/"False", enumerations by name, entities by
// their own text form, and absent values as the empty text.
#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvashane::Vesk::Core::Entities::EntityText {

inline std::string Of(const std::string& value) {
    return value;
}
inline std::string Of(std::string_view value) {
    return std::string(value);
}
inline std::string Of(const char* value) {
    return value ? std::string(value) : std::string();
}
inline std::string Of(bool value) {
    return value ? "True" : "False";
}

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) std::string Of(T value) {
    return fmt::format("{}", value);
}

template <typename T>
requires std::is_enum_v<T> std::string Of(T value) {
    return std::string(ToString(value));
}

template <typename T>
requires requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
}
std::string Of(const T& value) {
    return value.ToString();
}

template <typename T>
std::string Of(const std::optional<T>& value) {
    return value ? Of(*value) : std::string();
}

template <typename... Fields>
std::string Quoted(const Fields&... fields) {
    std::string text;
    bool first = true;
    ((text += (first ? "'" : ", '"), text += Of(fields), text += "'", first = false), ...);
    return text;
}

}  // namespace Korvashane::Vesk::Core::Entities::EntityText
