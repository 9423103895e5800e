/*
 * Runs one SQL text with its bound values on a connection, taking the compiled statement from that
 * connection's cache. Execute and Query both begin with Prepare, which refuses a closed
 * connection, traces and takes a lease; BindParams then fills the parameters. Execute steps once
 * and its guard gives the lease back, while Query steps nothing and hands the lease to the cursor,
 * so an error of the run itself shows up in MoveNext.
 */
#include "Vesk/SQLite/SQLiteCommand.h"

#include <sqlite3.h>

#include <type_traits>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Vesk/SQLite/SQLite3.h"
#include "Vesk/SQLite/SQLiteConnection.h"
#include "Vesk/SQLite/SQLiteException.h"

namespace Korvashane::Vesk::SQLite {
namespace {

// Gives the statement back on every path out of Execute and out of a failed Query.
struct StatementGuard {
    SQLiteStatementCache& cache;
    SQLiteStatementCache::Lease lease;
    ~StatementGuard() { cache.Give(lease); }
    // Leaves an empty lease behind, so the destructor does not give back a statement the cursor
    // now owns.
    SQLiteStatementCache::Lease Release() { return std::exchange(lease, SQLiteStatementCache::Lease{}); }
};

void BindParameter(sqlite3_stmt* statement, int index, const SQLiteValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                SQLite3::BindNull(statement, index);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                SQLite3::BindInt(statement, index, v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                SQLite3::BindInt64(statement, index, v);
            } else if constexpr (std::is_same_v<T, double>) {
                SQLite3::BindDouble(statement, index, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                SQLite3::BindText(statement, index, v);
            } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
                SQLite3::BindBlob(statement, index, v);
            } else {
                throw Platform::NotSupportedException("Cannot store type: " + v.TypeName);
            }
        },
        value.Get());
}

}  // namespace

// Text and arguments are copied, so the caller's buffers may go away before the run; the
// connection is only referenced and must outlive the command.
SQLiteCommand::SQLiteCommand(SQLiteConnection& connection, std::string_view sqlCommand,
                             std::span<const SQLiteValue> args)
    : _connection(connection), _sqlCommand(sqlCommand) {
    _bindings.reserve(args.size());
    for (const auto& arg : args) _bindings.push_back(Binding{std::nullopt, arg});
}

void SQLiteCommand::Bind(std::string name, SQLiteValue value) {
    _bindings.push_back(Binding{std::move(name), std::move(value)});
}

SQLiteStatementCache::Lease SQLiteCommand::Prepare() {
    if (!_connection.IsOpen() || !_connection.GetDatabaseHandle() || !_connection.Statements())
        throw SQLiteException(SQLite3::Result::Error, "Cannot create commands from unopened database");
    // Comes before the compile, so with tracing on a text the engine refuses is still in the log.
    Trace();
    return _connection.Statements()->Take(_sqlCommand);
}

void SQLiteCommand::BindParams(sqlite3_stmt* statement) {
    // SQLite numbers parameters from 1, and a named binding leaves nextIndex alone: for "VALUES
    // (?, ?, :id)" two arguments go to 1 and 2, and :id to the index the engine reports, 3.
    int nextIndex = 1;
    for (const auto& binding : _bindings) {
        if (binding.Name) {
            BindParameter(statement, SQLite3::BindParameterIndex(statement, *binding.Name), binding.Value);
        } else {
            BindParameter(statement, nextIndex++, binding.Value);
        }
    }
}

std::int32_t SQLiteCommand::Execute() {
    auto lease = Prepare();
    StatementGuard guard{*_connection.Statements(), lease};
    sqlite3_stmt* statement = guard.lease.Statement;
    if (!statement) {
        // Blank or comment-only text: nothing ran, and the engine has no message of its own.
        _connection.SetLastError(static_cast<std::int32_t>(SQLite3::Result::Error), "the text holds no statement");
        return -1;
    }
    BindParams(statement);
    std::int32_t result = SQLite3::Step(statement);
    if (result == SQLITE_DONE) return SQLite3::Changes(_connection.GetDatabaseHandle());
    // A row also ends in -1 but leaves LastError as it was. The message is read while the guard
    // still holds the statement, as later calls on the handle can replace it.
    if (result != SQLITE_ROW)
        _connection.SetLastError(result, SQLite3::GetErrmsg(_connection.GetDatabaseHandle()));
    return -1;
}

SQLiteCursor SQLiteCommand::Query() {
    auto lease = Prepare();
    // A share of the cache, not a reference: the cursor may outlive the connection's Close, which
    // drops the connection's own share.
    auto cache = _connection.Statements();
    StatementGuard guard{*cache, lease};
    sqlite3_stmt* statement = guard.lease.Statement;
    if (statement) BindParams(statement);
    int count = SQLite3::ColumnCount(statement);
    SQLiteCursor::Header header;
    header.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) header.emplace_back(SQLite3::ColumnName(statement, i), i);
    return SQLiteCursor(guard.Release(), std::move(cache), std::move(header));
}

std::string SQLiteCommand::ToString() const {
    std::string text = _sqlCommand;
    // Named and positional bindings are numbered together from 0, so a first argument bound at 1
    // is listed as 0.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        text += '\n';
        text += std::to_string(i);
        text += ": ";
        text += _bindings[i].Value.KindName();
    }
    return text;
}

void SQLiteCommand::Trace() const {
    if (_connection.IsTraceEnabled()) Platform::Log::Message("Executing: " + ToString());
}

}  // namespace Korvashane::Vesk::SQLite
