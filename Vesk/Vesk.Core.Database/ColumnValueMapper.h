/*
 * Turns one column of the current row into a C++ value, choosing the cursor's getter from T at
 * compile time. The mapper keeps nothing but the column name, so one object serves every row of a
 * Fetch. For a type it knows, a missing column raises KeyNotFoundException from the getter.
 */
#pragma once
// Reads one named column as T. A type it does not know reads as T's default value
// without touching the column.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"

namespace Korvashane::Vesk::Core::Database {

template <typename T>
class ColumnValueMapper final : public IMapper<ICursor, T> {
public:
    explicit ColumnValueMapper(std::string columnName) : _columnName(std::move(columnName)) {}

    T Map(const ICursor& cursor) override {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return cursor.GetInt(_columnName);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return cursor.GetLong(_columnName);
        } else if constexpr (std::is_same_v<T, double>) {
            return cursor.GetDouble(_columnName);
        } else if constexpr (std::is_same_v<T, float>) {
            // GetFloat has already narrowed the value to single precision, so this cast loses
            // nothing more.
            return static_cast<float>(cursor.GetFloat(_columnName));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return cursor.GetString(_columnName);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // Keeps NULL apart from empty text, which the plain string case above does not.
            return cursor.GetNullableString(_columnName);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Only 1 is true: 0, 2 and -1 read as false.
            return cursor.GetInt(_columnName) == 1;
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            return cursor.GetByteArray(_columnName);
        } else {
            return T{};
        }
    }

private:
    std::string _columnName;
};

}  // namespace Korvashane::Vesk::Core::Database
