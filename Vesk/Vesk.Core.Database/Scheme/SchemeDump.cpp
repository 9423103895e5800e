/*
 * Builds the dump in one pass over sqlite_master: each stored statement is appended as it stands,
 * and a lookup table is followed at once by INSERT lines for its rows.
 */
#include "Vesk/Vesk.Core.Database/Scheme/SchemeDump.h"

#include <vector>

#include "Vesk/Vesk.Core/DI/Mapper.h"

namespace Korvashane::Vesk::Core::Database {
namespace {

struct SchemeEntry {
    std::string name;
    std::string sql;
    bool isLookup = false;
};

}  // namespace

std::string SchemeDump::Dump(IDatabase& database) {
    // The lookup flag arrives as 0 or 1. A table with just ID gives 1; one with ID and NAME counts
    // two columns and gives 0. Automatic indexes have null sql and are filtered out.
    Mapper<ICursor, SchemeEntry> entries([](const ICursor& cursor) {
        return SchemeEntry{cursor.GetString("name"), cursor.GetString("sql"), cursor.GetInt("lookup") == 1};
    });
    // A lookup table is a table whose only column is ID: its rows are part of the schema.
    auto tables = database.Fetch(
        "SELECT name, sql, (SELECT COUNT(*) = 1 AND MAX(p.name = 'ID') FROM pragma_table_info(m.name) AS p) AS lookup "
        "FROM sqlite_master AS m WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid;",
        entries);
    std::string text;
    for (const auto& table : tables) {
        text += table.sql;
        text += ";\n";
        if (!table.isLookup) continue;
        Mapper<ICursor, std::string> ids([](const ICursor& cursor) { return cursor.GetString("ID"); });
        // Ordering by rowid keeps the text the same between runs, which a comparison needs.
        for (const auto& id : database.Fetch("SELECT ID FROM \"" + table.name + "\" ORDER BY rowid;", ids))
            text += "INSERT INTO " + table.name + " (ID) VALUES ('" + id + "');\n";
    }
    return text;
}

}  // namespace Korvashane::Vesk::Core::Database
