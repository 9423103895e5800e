/*
 * Reads a statement's rows one step at a time and gives the statement up at the end. MoveNext
 * steps; the getters turn a column name into an index and read from the row that step left
 * current, so they are meaningful only after MoveNext has returned true. Dispose, the destructor
 * and move assignment share one release path, and _disposed keeps it from running twice.
 */
#include "Vesk/SQLite/SQLiteCursor.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/SQLite/SQLite3.h"

namespace Korvashane::Vesk::SQLite {

// Without a cache the cursor is the statement's sole owner, and Dispose finalizes it.
SQLiteCursor::SQLiteCursor(sqlite3_stmt* statement, Header header)
    : _header(std::move(header)), _statement(statement) {}

SQLiteCursor::SQLiteCursor(SQLiteStatementCache::Lease lease, std::shared_ptr<SQLiteStatementCache> cache,
                           Header header)
    : _header(std::move(header)), _statement(lease.Statement), _kept(lease.Kept), _cache(std::move(cache)) {}

SQLiteCursor::~SQLiteCursor() { Dispose(); }

// The source is left marked disposed, so its destructor does nothing and a further MoveNext on it
// raises.
SQLiteCursor::SQLiteCursor(SQLiteCursor&& other) noexcept
    : _header(std::move(other._header)),
      _statement(std::exchange(other._statement, nullptr)),
      _kept(std::exchange(other._kept, nullptr)),
      _cache(std::move(other._cache)),
      _position(other._position),
      _lastResult(other._lastResult),
      _disposed(std::exchange(other._disposed, true)) {}

SQLiteCursor& SQLiteCursor::operator=(SQLiteCursor&& other) noexcept {
    if (this != &other) {
        // The statement held so far goes first; overwriting the pointer would lose it.
        Dispose();
        _header = std::move(other._header);
        _statement = std::exchange(other._statement, nullptr);
        _kept = std::exchange(other._kept, nullptr);
        _cache = std::move(other._cache);
        _position = other._position;
        _lastResult = other._lastResult;
        _disposed = std::exchange(other._disposed, true);
    }
    return *this;
}

bool SQLiteCursor::MoveNext() {
    // A text without a statement (blank, or a comment) compiles to no statement: no rows.
    if (!_disposed && !_statement) {
        ++_position;
        _lastResult = static_cast<std::int32_t>(SQLite3::Result::Done);
        return false;
    }
    _lastResult = SQLite3::Step(Statement());
    // The step that finds the end counts too: after a loop over three rows the position is 4.
    ++_position;
    return _lastResult == static_cast<std::int32_t>(SQLite3::Result::Row);
}

std::vector<std::string> SQLiteCursor::GetColumns() const {
    std::vector<std::string> columns(_header.size());
    for (auto& [name, index] : _header)
        if (index >= 0 && static_cast<std::size_t>(index) < columns.size()) columns[index] = name;
    return columns;
}

// Searches from the back, so for "SELECT a, b, a" the name a gives 2. The comparison is exact,
// case included.
int SQLiteCursor::ColumnIndex(std::string_view columnName) const {
    for (auto it = _header.rbegin(); it != _header.rend(); ++it)
        if (it->first == columnName) return it->second;
    throw Platform::KeyNotFoundException("The given key '" + std::string(columnName) +
                                         "' was not present in the dictionary.");
}

sqlite3_stmt* SQLiteCursor::Statement() const {
    if (_disposed || !_statement) throw Platform::ObjectDisposedException("SQLiteCursor");
    return _statement;
}

std::int32_t SQLiteCursor::GetInt(std::string_view columnName) const {
    // The name is looked up before the statement is checked, so an unknown name raises
    // KeyNotFoundException even on a disposed cursor.
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnInt(Statement(), index);
}

std::int64_t SQLiteCursor::GetLong(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnInt64(Statement(), index);
}

double SQLiteCursor::GetDouble(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnDouble(Statement(), index);
}

float SQLiteCursor::GetFloat(std::string_view columnName) const { return static_cast<float>(GetDouble(columnName)); }

std::string SQLiteCursor::GetString(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnString(Statement(), index);
}

std::optional<std::string> SQLiteCursor::GetNullableString(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    if (SQLite3::ColumnIsNull(Statement(), index)) return std::nullopt;
    return SQLite3::ColumnString(Statement(), index);
}

bool SQLiteCursor::GetBool(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    // Just 1 is true; 2 and -1 read as false. Reading 64 bits matters for a value such as
    // 4294967297, whose low 32 bits alone are 1.
    return SQLite3::ColumnInt64(Statement(), index) == 1;
}

std::vector<std::uint8_t> SQLiteCursor::GetByteArray(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnByteArray(Statement(), index);
}

bool SQLiteCursor::IsNull(std::string_view columnName) const {
    int index = ColumnIndex(columnName);
    return SQLite3::ColumnIsNull(Statement(), index);
}

void SQLiteCursor::Dispose() noexcept {
    if (_disposed) return;
    _disposed = true;
    if (_cache) {
        _cache->Give(SQLiteStatementCache::Lease{_statement, _kept});
        // The share is dropped as soon as the lease is back, so a disposed cursor does not keep
        // the cache of a closed connection alive.
        _cache.reset();
    } else if (_statement) {
        SQLite3::Finalize(_statement);
    }
    _statement = nullptr;
    _kept = nullptr;
}

}  // namespace Korvashane::Vesk::SQLite
