#pragma once
// One value handed to a statement. The C++ type decides how it is bound:
//   null, nullopt                       -> NULL
//   bool                                -> integer 1 or 0
//   8-, 16- and 32-bit integers         -> 32-bit integer
//   unsigned 32-bit, 64-bit integers    -> 64-bit integer
//   float, double                       -> real
//   text (string, string_view, char*)   -> UTF-8 text, copied
//   enumerations                        -> their integer value, 32-bit
//   byte arrays                         -> blob, copied
//   dates (sys_time)                    -> text "yyyy-MM-dd HH:mm:ss", UTC fields
//   optional<T>                         -> NULL or T
// Unsigned 64-bit values cannot be stored exactly and are refused when bound with
// "Cannot store type: System.UInt64"; other types do not compile.
#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Korvashane::Vesk::SQLite {

class SQLiteValue {
public:
    struct Unsupported {
        std::string TypeName;
    };
    using Storage =
        std::variant<std::monostate, std::int32_t, std::int64_t, double, std::string, std::vector<std::uint8_t>, Unsupported>;

    SQLiteValue() = default;
    SQLiteValue(std::nullptr_t) {}       // NOLINT: implicit by design, like every constructor here
    SQLiteValue(std::nullopt_t) {}       // NOLINT
    SQLiteValue(bool value) : _value(std::int32_t(value ? 1 : 0)) {}  // NOLINT

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    SQLiteValue(T value) : _value(FromIntegral(value)) {}  // NOLINT

    template <std::floating_point T>
    SQLiteValue(T value) : _value(static_cast<double>(value)) {}  // NOLINT

    template <typename T>
        requires std::is_enum_v<T>
    SQLiteValue(T value) : _value(static_cast<std::int32_t>(static_cast<std::underlying_type_t<T>>(value))) {}  // NOLINT

    SQLiteValue(std::string value) : _value(std::move(value)) {}                         // NOLINT
    SQLiteValue(std::string_view value) : _value(std::string(value)) {}                  // NOLINT
    SQLiteValue(const char* value) {                                                     // NOLINT
        if (value) _value = std::string(value);
    }
    SQLiteValue(std::vector<std::uint8_t> value) : _value(std::move(value)) {}           // NOLINT

    template <typename Duration>
    SQLiteValue(std::chrono::sys_time<Duration> value) : _value(FormatDate(std::chrono::floor<std::chrono::seconds>(value))) {}  // NOLINT

    template <typename T>
        requires std::constructible_from<SQLiteValue, const T&>
    SQLiteValue(const std::optional<T>& value) {  // NOLINT
        if (value) *this = SQLiteValue(*value);
    }

    const Storage& Get() const { return _value; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    // The kind of value without the value itself: traces never show bound values.
    std::string KindName() const;

    // "yyyy-MM-dd HH:mm:ss", culture-independent.
    static std::string FormatDate(std::chrono::sys_seconds value);

private:
    template <typename T>
    static Storage FromIntegral(T value) {
        if constexpr (std::is_same_v<T, char>) {
            return Unsupported{"System.Char"};
        } else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            return static_cast<std::int32_t>(value);
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) <= 2) {
            return static_cast<std::int32_t>(value);
        } else if constexpr (sizeof(T) <= 8 && (std::is_signed_v<T> || sizeof(T) <= 4)) {
            return static_cast<std::int64_t>(value);
        } else {
            return Unsupported{"System.UInt64"};
        }
    }

    Storage _value;
};

}  // namespace Korvashane::Vesk::SQLite
