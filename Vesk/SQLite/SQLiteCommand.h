#pragma once
// One statement with its bound values, run once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Vesk/SQLite/Binding.h"
#include "Vesk/SQLite/SQLiteCursor.h"
#include "Vesk/SQLite/SQLiteValue.h"

struct sqlite3_stmt;

namespace Korvashane::Vesk::SQLite {

class SQLiteConnection;

class SQLiteCommand {
public:
    // Every argument is bound by position, in order.
    SQLiteCommand(SQLiteConnection& connection, std::string_view sqlCommand, std::span<const SQLiteValue> args);

    // The rows changed when the statement ran to its end; -1 when it did not (a row came
    // back, or the engine refused it: the connection's LastError() tells why).
    // A value for the parameter of that name (":name", "@name", "$name"); it does not take
    // a position from the unnamed ones.
    void Bind(std::string name, SQLiteValue value);

    std::int32_t Execute();
    SQLiteCursor Query();

    const std::string& SqlCommand() const { return _sqlCommand; }
    // The trace form: the statement, then one line per binding with its kind, never its value.
    std::string ToString() const;

private:
    SQLiteStatementCache::Lease Prepare();
    void BindParams(sqlite3_stmt* statement);
    void Trace() const;

    SQLiteConnection& _connection;
    std::string _sqlCommand;
    std::vector<Binding> _bindings;
};

}  // namespace Korvashane::Vesk::SQLite
