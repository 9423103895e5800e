#pragma once
// What a connection still holds of its statements: kept ones are reset, and only a statement
// that has stepped and not been reset holds a read of the file.
#include <sqlite3.h>

namespace TestSupport {

inline int StatementsOf(sqlite3* connection) {
    int count = 0;
    for (auto* s = sqlite3_next_stmt(connection, nullptr); s; s = sqlite3_next_stmt(connection, s)) ++count;
    return count;
}

inline int StatementsInProgress(sqlite3* connection) {
    int busy = 0;
    for (auto* s = sqlite3_next_stmt(connection, nullptr); s; s = sqlite3_next_stmt(connection, s))
        busy += sqlite3_stmt_busy(s) ? 1 : 0;
    return busy;
}

}  // namespace TestSupport
