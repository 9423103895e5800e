#pragma once
// A forward-only reader of one query's rows, by column name. It owns its statement and lets
// go of it exactly once, on Dispose or destruction: back to its connection's cache when it
// came from there, else finalized.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Vesk/SQLite/SQLiteStatementCache.h"

struct sqlite3_stmt;

namespace Korvashane::Vesk::SQLite {

class SQLiteCursor {
public:
    // Column names with their index; when two share a name the later one is found.
    using Header = std::vector<std::pair<std::string, int>>;

    SQLiteCursor(sqlite3_stmt* statement, Header header);
    SQLiteCursor(SQLiteStatementCache::Lease lease, std::shared_ptr<SQLiteStatementCache> cache, Header header);
    ~SQLiteCursor();
    SQLiteCursor(SQLiteCursor&& other) noexcept;
    SQLiteCursor& operator=(SQLiteCursor&& other) noexcept;
    SQLiteCursor(const SQLiteCursor&) = delete;
    SQLiteCursor& operator=(const SQLiteCursor&) = delete;

    // Steps the statement; true only when a row is current. The position counts every step.
    bool MoveNext();
    std::int32_t GetPosition() const { return _position; }
    // The result of the last step: Row, Done, or the error that ended the scan.
    std::int32_t GetLastResult() const { return _lastResult; }
    std::vector<std::string> GetColumns() const;

    std::int32_t GetInt(std::string_view columnName) const;
    std::int64_t GetLong(std::string_view columnName) const;
    double GetDouble(std::string_view columnName) const;
    float GetFloat(std::string_view columnName) const;
    // NULL reads as empty text; GetNullableString tells the two apart.
    std::string GetString(std::string_view columnName) const;
    std::optional<std::string> GetNullableString(std::string_view columnName) const;
    bool GetBool(std::string_view columnName) const;
    std::vector<std::uint8_t> GetByteArray(std::string_view columnName) const;
    bool IsNull(std::string_view columnName) const;

    void Dispose() noexcept;

private:
    int ColumnIndex(std::string_view columnName) const;
    sqlite3_stmt* Statement() const;

    Header _header;
    sqlite3_stmt* _statement = nullptr;
    SQLiteStatementCache::Entry* _kept = nullptr;
    std::shared_ptr<SQLiteStatementCache> _cache;
    std::int32_t _position = 0;
    std::int32_t _lastResult = 0;
    bool _disposed = false;
};

}  // namespace Korvashane::Vesk::SQLite
