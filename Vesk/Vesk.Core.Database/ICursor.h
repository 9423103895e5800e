#pragma once
// One result row, read by column name (compared case-sensitively). A name that is not a
// column of the result raises KeyNotFoundException.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvashane::Vesk::Core::Database {

class ICursor {
public:
    virtual ~ICursor() = default;
    virtual std::vector<std::string> GetColumns() const = 0;
    // How many rows have been stepped to: 1 on the first row, n on the n-th.
    virtual std::int32_t GetPosition() const = 0;
    virtual std::int32_t GetInt(std::string_view columnName) const = 0;
    // True only when the column holds exactly 1.
    virtual bool GetBool(std::string_view columnName) const = 0;
    virtual std::int64_t GetLong(std::string_view columnName) const = 0;
    virtual double GetDouble(std::string_view columnName) const = 0;
    // The value narrowed to single precision, then widened.
    virtual double GetFloat(std::string_view columnName) const = 0;
    // NULL reads as empty text here; GetNullableString tells the two apart.
    virtual std::string GetString(std::string_view columnName) const = 0;
    virtual std::optional<std::string> GetNullableString(std::string_view columnName) const = 0;
    virtual std::vector<std::uint8_t> GetByteArray(std::string_view columnName) const = 0;
    virtual bool IsNull(std::string_view columnName) const = 0;
};

}  // namespace Korvashane::Vesk::Core::Database
