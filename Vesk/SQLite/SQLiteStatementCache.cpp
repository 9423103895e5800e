#include "Vesk/SQLite/SQLiteStatementCache.h"

#include <sqlite3.h>

#include "Vesk/SQLite/SQLite3.h"

namespace Korvashane::Vesk::SQLite {

SQLiteStatementCache::SQLiteStatementCache(sqlite3* connection)
    : _connection(connection), _owner(std::this_thread::get_id()) {}

SQLiteStatementCache::~SQLiteStatementCache() { Close(); }

SQLiteStatementCache::Lease SQLiteStatementCache::Take(std::string_view sql) {
    if (_closed || std::this_thread::get_id() != _owner) return Lease{SQLite3::Prepare2(_connection, sql), nullptr};
    auto found = _entries.find(sql);
    if (found != _entries.end()) {
        // Still in use further up the stack (a cursor over the same text): a second one.
        if (found->second.InUse) return Lease{SQLite3::Prepare2(_connection, sql), nullptr};
        found->second.InUse = true;
        return Lease{found->second.Statement, &found->second};
    }
    sqlite3_stmt* statement = SQLite3::Prepare2(_connection, sql);
    if (!statement || !MakeRoom()) return Lease{statement, nullptr};
    auto& entry = _entries.emplace(std::string(sql), Entry{statement, true}).first->second;
    return Lease{statement, &entry};
}

bool SQLiteStatementCache::MakeRoom() noexcept {
    if (_entries.size() < kCapacity) return true;
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->second.InUse) continue;
        sqlite3_finalize(it->second.Statement);
        _entries.erase(it);
        return true;
    }
    return false;
}

void SQLiteStatementCache::Give(const Lease& lease) noexcept {
    if (!lease.Statement) return;
    const bool owned = std::this_thread::get_id() == _owner;
    if (!lease.Kept || !owned || _closed) {
        sqlite3_finalize(lease.Statement);
        // Another thread leaves the entry marked in use: the map is this thread's alone.
        if (lease.Kept && owned) {
            for (auto it = _entries.begin(); it != _entries.end(); ++it) {
                if (&it->second != lease.Kept) continue;
                _entries.erase(it);
                break;
            }
        }
        return;
    }
    // Reset at once: a statement left stepped would keep its read of the file open.
    sqlite3_reset(lease.Statement);
    sqlite3_clear_bindings(lease.Statement);
    lease.Kept->InUse = false;
}

void SQLiteStatementCache::Close() noexcept {
    _closed = true;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.InUse) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.Statement);
        it = _entries.erase(it);
    }
}

}  // namespace Korvashane::Vesk::SQLite
