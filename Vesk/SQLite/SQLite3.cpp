/*
 * Forwards each call to the SQLite C library and converts between its pointers and C++ strings and
 * vectors. The class keeps no state; the connection and statement handles belong to the caller.
 * The usual order is Open, Prepare2, the Bind calls, Step with the Column reads for each row, then
 * Finalize and Close. Failures come back as result codes, except in Prepare2, which throws.
 * Parameters count from 1, columns from 0.
 */
#include "Vesk/SQLite/SQLite3.h"

#include <sqlite3.h>

#include "Vesk/SQLite/SQLiteException.h"

namespace Korvashane::Vesk::SQLite {

// The code is matched whole, without masking: 5 gives "Busy", but the extended code 2067, whose
// low byte is 19, gives "2067" and not "Constraint".
std::string SQLite3::ResultName(std::int32_t result) {
    switch (static_cast<Result>(result)) {
        case Result::OK: return "OK";
        case Result::Error: return "Error";
        case Result::Internal: return "Internal";
        case Result::Perm: return "Perm";
        case Result::Abort: return "Abort";
        case Result::Busy: return "Busy";
        case Result::Locked: return "Locked";
        case Result::NoMem: return "NoMem";
        case Result::ReadOnly: return "ReadOnly";
        case Result::Interrupt: return "Interrupt";
        case Result::IOError: return "IOError";
        case Result::Corrupt: return "Corrupt";
        case Result::NotFound: return "NotFound";
        case Result::TooBig: return "TooBig";
        case Result::Constraint: return "Constraint";
        case Result::Row: return "Row";
        case Result::Done: return "Done";
    }
    return std::to_string(result);
}

// Creates the file if it is missing. A failed open usually still sets the handle, which carries
// the error message and has to be closed.
std::int32_t SQLite3::Open(const std::string& filename, sqlite3** db) {
    return sqlite3_open_v2(filename.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

// close_v2: a statement still held elsewhere keeps the handle alive until it is
// finalized instead of leaving the file open for good.
std::int32_t SQLite3::Close(sqlite3* db) { return sqlite3_close_v2(db); }

// Sets how long a call waits for another connection's lock before giving up with Busy; zero or
// less turns waiting off.
std::int32_t SQLite3::BusyTimeout(sqlite3* db, int milliseconds) { return sqlite3_busy_timeout(db, milliseconds); }

// Counts the rows of the latest finished INSERT, UPDATE or DELETE; a SELECT leaves the number as
// it was, so read it right after the write.
std::int32_t SQLite3::Changes(sqlite3* db) { return sqlite3_changes(db); }

// False between BEGIN and the end of the transaction. Some errors roll back by themselves, and
// this shows whether that happened.
bool SQLite3::IsAutocommit(sqlite3* db) { return sqlite3_get_autocommit(db) != 0; }

// Success is Row (100) while there is a row to read and Done (101) at the end, not OK.
std::int32_t SQLite3::Step(sqlite3_stmt* stmt) { return sqlite3_step(stmt); }

// Repeats the error of the statement's last run, if it had one; the statement is released all the
// same. Null does nothing.
std::int32_t SQLite3::Finalize(sqlite3_stmt* stmt) { return sqlite3_finalize(stmt); }

// Copied because the library may overwrite its text on the next call on this connection.
std::string SQLite3::GetErrmsg(sqlite3* db) {
    const char* message = sqlite3_errmsg(db);
    return message ? message : "";
}

// The caller owns the result and has to finalize it. Text holding only blanks or comments compiles
// to no statement and gives null without an error.
sqlite3_stmt* SQLite3::Prepare2(sqlite3* db, std::string_view query) {
    sqlite3_stmt* stmt = nullptr;
    // The explicit length lets the view be part of a longer text with no closing zero.
    int result = sqlite3_prepare_v2(db, query.data(), static_cast<int>(query.size()), &stmt, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw SQLiteException(result, GetErrmsg(db));
    }
    return stmt;
}

// The name includes its prefix: for a parameter written :id, ":id" finds it and "id" gives 0,
// which is no valid index.
int SQLite3::BindParameterIndex(sqlite3_stmt* stmt, const std::string& name) {
    return sqlite3_bind_parameter_index(stmt, name.c_str());
}

// A statement that has been stepped must be reset before a new value is bound; otherwise the bind
// calls return an error code.
std::int32_t SQLite3::BindNull(sqlite3_stmt* stmt, int index) { return sqlite3_bind_null(stmt, index); }

std::int32_t SQLite3::BindInt(sqlite3_stmt* stmt, int index, std::int32_t value) {
    return sqlite3_bind_int(stmt, index, value);
}

std::int32_t SQLite3::BindInt64(sqlite3_stmt* stmt, int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt, index, value);
}

// SQLite stores a NaN as NULL.
std::int32_t SQLite3::BindDouble(sqlite3_stmt* stmt, int index, double value) {
    return sqlite3_bind_double(stmt, index, value);
}

// Bound with its byte length, so a text holding a zero character is stored whole.
std::int32_t SQLite3::BindText(sqlite3_stmt* stmt, int index, std::string_view value) {
    return sqlite3_bind_text64(stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::int32_t SQLite3::BindBlob(sqlite3_stmt* stmt, int index, const std::vector<std::uint8_t>& value) {
    // A zero-length blob is still a blob, not NULL.
    static const std::uint8_t empty = 0;
    const void* data = value.empty() ? &empty : value.data();
    return sqlite3_bind_blob64(stmt, index, data, value.size(), SQLITE_TRANSIENT);
}

int SQLite3::ColumnCount(sqlite3_stmt* stmt) { return sqlite3_column_count(stmt); }

// Copied, as the library's pointer may not outlive the next request for this name.
std::string SQLite3::ColumnName(sqlite3_stmt* stmt, int index) {
    const char* name = sqlite3_column_name(stmt, index);
    return name ? name : "";
}

// Ask before reading the value in another type, since a conversion can change what the type call
// reports. The number reads below turn NULL into 0, so they cannot tell the two apart.
bool SQLite3::ColumnIsNull(sqlite3_stmt* stmt, int index) { return sqlite3_column_type(stmt, index) == SQLITE_NULL; }

// Keeps only the low 32 bits of a larger value: 4294967297 reads as 1. ColumnInt64 reads it whole.
std::int32_t SQLite3::ColumnInt(sqlite3_stmt* stmt, int index) { return sqlite3_column_int(stmt, index); }

std::int64_t SQLite3::ColumnInt64(sqlite3_stmt* stmt, int index) { return sqlite3_column_int64(stmt, index); }

double SQLite3::ColumnDouble(sqlite3_stmt* stmt, int index) { return sqlite3_column_double(stmt, index); }

std::string SQLite3::ColumnString(sqlite3_stmt* stmt, int index) {
    // Text first, then its length: this call may convert the value to UTF-8, and the byte count
    // has to be that of the converted text.
    const unsigned char* text = sqlite3_column_text(stmt, index);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
}

// A number is measured as text, so 123 gives 3; NULL gives 0.
int SQLite3::ColumnBytes(sqlite3_stmt* stmt, int index) { return sqlite3_column_bytes(stmt, index); }

std::vector<std::uint8_t> SQLite3::ColumnByteArray(sqlite3_stmt* stmt, int index) {
    const void* data = sqlite3_column_blob(stmt, index);
    int length = sqlite3_column_bytes(stmt, index);
    if (!data || length <= 0) return {};
    auto bytes = static_cast<const std::uint8_t*>(data);
    // Copied out because the library's pointer ends with the next step, reset or finalize.
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

}  // namespace Korvashane::Vesk::SQLite
