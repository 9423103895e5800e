/*
 * Forwards the reads of ICursor to the SQLite binding's cursor, so row readers depend on the
 * interface while SqlDatabase::Scan moves that same cursor from row to row.
 */
#pragma once
#include "Vesk/SQLite/SQLiteCursor.h"
#include "Vesk/Vesk.Core.Database/ICursor.h"

namespace Korvashane::Vesk::Core::Database {

// The ICursor face of one binding cursor; it lives inside one scan.
class SqlCursor final : public ICursor {
public:
    // Holds a reference and owns nothing: the binding cursor must outlive this object.
    explicit SqlCursor(SQLite::SQLiteCursor& cursor) : _cursor(cursor) {}

    std::vector<std::string> GetColumns() const override { return _cursor.GetColumns(); }
    std::int32_t GetPosition() const override { return _cursor.GetPosition(); }
    std::int32_t GetInt(std::string_view columnName) const override { return _cursor.GetInt(columnName); }
    bool GetBool(std::string_view columnName) const override { return _cursor.GetBool(columnName); }
    std::int64_t GetLong(std::string_view columnName) const override { return _cursor.GetLong(columnName); }
    double GetDouble(std::string_view columnName) const override { return _cursor.GetDouble(columnName); }
    double GetFloat(std::string_view columnName) const override { return _cursor.GetFloat(columnName); }
    // Returns an owned string, so the text stays valid after the cursor moves on.
    std::string GetString(std::string_view columnName) const override { return _cursor.GetString(columnName); }
    // An empty optional can stand for SQL NULL, which keeps it apart from an empty string.
    std::optional<std::string> GetNullableString(std::string_view columnName) const override {
        return _cursor.GetNullableString(columnName);
    }
    std::vector<std::uint8_t> GetByteArray(std::string_view columnName) const override {
        return _cursor.GetByteArray(columnName);
    }
    bool IsNull(std::string_view columnName) const override { return _cursor.IsNull(columnName); }

    // Disposes the shared binding cursor itself, so its other holder is affected too.
    void Dispose() noexcept { _cursor.Dispose(); }

private:
    SQLite::SQLiteCursor& _cursor;
};

}  // namespace Korvashane::Vesk::Core::Database
