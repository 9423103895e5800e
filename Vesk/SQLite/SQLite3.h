#pragma once
// The native calls of the SQLite library that the binding uses, and nothing more.
// Text in and out is UTF-8; <sqlite3.h> stays inside the binding's sources.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvashane::Vesk::SQLite {

class SQLite3 {
public:
    // SQLite's primary result codes that the binding names.
    enum class Result : std::int32_t {
        OK = 0,
        Error = 1,
        Internal = 2,
        Perm = 3,
        Abort = 4,
        Busy = 5,
        Locked = 6,
        NoMem = 7,
        ReadOnly = 8,
        Interrupt = 9,
        IOError = 10,
        Corrupt = 11,
        NotFound = 12,
        TooBig = 18,
        Constraint = 19,
        Row = 100,
        Done = 101,
    };
    // Whether the (possibly extended) code says the file is damaged or not a database (26).
    static bool IsDamage(std::int32_t result) {
        const auto primary = result & 0xFF;
        return primary == static_cast<std::int32_t>(Result::Corrupt) || primary == 26;
    }
    // The code's name, or its decimal number when it has none here.
    static std::string ResultName(std::int32_t result);

    static std::int32_t Open(const std::string& filename, sqlite3** db);
    static std::int32_t Close(sqlite3* db);
    static std::int32_t BusyTimeout(sqlite3* db, int milliseconds);
    static std::int32_t Changes(sqlite3* db);
    static bool IsAutocommit(sqlite3* db);
    static std::int32_t Step(sqlite3_stmt* stmt);
    static std::int32_t Finalize(sqlite3_stmt* stmt);
    static std::string GetErrmsg(sqlite3* db);

    // Compiles the first statement of the text; the rest is ignored. Raises SQLiteException.
    static sqlite3_stmt* Prepare2(sqlite3* db, std::string_view query);

    static int BindParameterIndex(sqlite3_stmt* stmt, const std::string& name);
    static std::int32_t BindNull(sqlite3_stmt* stmt, int index);
    static std::int32_t BindInt(sqlite3_stmt* stmt, int index, std::int32_t value);
    static std::int32_t BindInt64(sqlite3_stmt* stmt, int index, std::int64_t value);
    static std::int32_t BindDouble(sqlite3_stmt* stmt, int index, double value);
    // Text and blobs are copied by SQLite before the call returns.
    static std::int32_t BindText(sqlite3_stmt* stmt, int index, std::string_view value);
    static std::int32_t BindBlob(sqlite3_stmt* stmt, int index, const std::vector<std::uint8_t>& value);

    static int ColumnCount(sqlite3_stmt* stmt);
    static std::string ColumnName(sqlite3_stmt* stmt, int index);
    static bool ColumnIsNull(sqlite3_stmt* stmt, int index);
    static std::int32_t ColumnInt(sqlite3_stmt* stmt, int index);
    static std::int64_t ColumnInt64(sqlite3_stmt* stmt, int index);
    static double ColumnDouble(sqlite3_stmt* stmt, int index);
    // A NULL column reads as empty text.
    static std::string ColumnString(sqlite3_stmt* stmt, int index);
    static int ColumnBytes(sqlite3_stmt* stmt, int index);
    // An empty or NULL blob reads as an empty array.
    static std::vector<std::uint8_t> ColumnByteArray(sqlite3_stmt* stmt, int index);
};

}  // namespace Korvashane::Vesk::SQLite
