/*
 * Hands out compiled statements as leases and takes them back. Take looks the text up or compiles
 * it, Give resets the statement for the next caller or finalizes it, and Close ends the keeping.
 * While the engine compiles, it calls the authorizer hook, which raises two flags for a schema
 * change: a thread-local one that Prepare reads at once, and a member that makes the owner
 * thread's next Take drop what it kept. Take and Give touch the map only on the owner thread, so
 * it has no lock.
 */
#include "Vesk/SQLite/SQLiteStatementCache.h"

#include <sqlite3.h>

#include "Vesk/SQLite/SQLite3.h"

namespace Korvashane::Vesk::SQLite {

namespace {
// Whether the statement this thread is compiling changes the schema.
thread_local bool compilingSchemaChange = false;
}  // namespace

SQLiteStatementCache::SQLiteStatementCache(sqlite3* connection)
    : _connection(connection), _owner(std::this_thread::get_id()) {
    sqlite3_set_authorizer(_connection, &SQLiteStatementCache::OnAuthorize, this);
}

SQLiteStatementCache::~SQLiteStatementCache() { Close(); }

int SQLiteStatementCache::OnAuthorize(void* self, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_ALTER_TABLE:
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_VTABLE:
            // The first flag answers the Prepare running on this thread; the second waits for the
            // owner's next Take and may be set from another thread, hence atomic.
            compilingSchemaChange = true;
            static_cast<SQLiteStatementCache*>(self)->_schemaChanged = true;
            break;
        default:
            break;
    }
    // The hook only watches; SQLITE_DENY here would make the prepare fail.
    return SQLITE_OK;
}

sqlite3_stmt* SQLiteStatementCache::Prepare(std::string_view sql, bool& changesSchema) {
    // Cleared first, as the flag still holds the answer of this thread's previous compile.
    compilingSchemaChange = false;
    sqlite3_stmt* statement = SQLite3::Prepare2(_connection, sql);
    changesSchema = compilingSchemaChange;
    return statement;
}

void SQLiteStatementCache::DropCompiledBeforeTheSchemaChanged() noexcept {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.InUse) {
            // Its holder may still be stepping it, so finalizing waits for Give. Until then the
            // entry occupies its text, and another Take of that text gets an unkept statement.
            it->second.Stale = true;
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.Statement);
        it = _entries.erase(it);
    }
}

SQLiteStatementCache::Lease SQLiteStatementCache::Take(std::string_view sql) {
    bool changesSchema = false;
    if (_closed || std::this_thread::get_id() != _owner) return Lease{Prepare(sql, changesSchema), nullptr};
    // Kept statements would go on with the columns of the tables as they were.
    if (_schemaChanged.exchange(false)) DropCompiledBeforeTheSchemaChanged();
    // The transparent hash finds a string_view directly, so a hit builds no string.
    auto found = _entries.find(sql);
    if (found != _entries.end()) {
        // Still in use further up the stack (a cursor over the same text): a second one.
        if (found->second.InUse) return Lease{Prepare(sql, changesSchema), nullptr};
        found->second.InUse = true;
        return Lease{found->second.Statement, &found->second};
    }
    sqlite3_stmt* statement = Prepare(sql, changesSchema);
    // MakeRoom comes last because it may finalize a kept statement, which is worth doing only when
    // the new one will take its place.
    if (!statement || changesSchema || !MakeRoom()) return Lease{statement, nullptr};
    // Rehashing an unordered_map does not move its elements, so the lease may hold this address
    // while other texts are added.
    auto& entry = _entries.emplace(std::string(sql), Entry{statement, true, false}).first->second;
    return Lease{statement, &entry};
}

// At 128 entries the first idle one in map order goes, not the least recently used. Fails only
// when all are in use; the caller's statement then stays unkept.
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
    if (!lease.Kept || !owned || _closed || lease.Kept->Stale) {
        sqlite3_finalize(lease.Statement);
        // Another thread leaves the entry marked in use: the map is this thread's alone.
        if (lease.Kept && owned) Forget(lease.Kept);
        return;
    }
    // Reset at once: a statement left stepped would keep its read of the file open.
    sqlite3_reset(lease.Statement);
    // A reset leaves the bindings in place; without this the next user would inherit values it did
    // not bind.
    sqlite3_clear_bindings(lease.Statement);
    lease.Kept->InUse = false;
}

// Searches by address, since a lease does not carry its text.
void SQLiteStatementCache::Forget(const Entry* entry) noexcept {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (&it->second != entry) continue;
        _entries.erase(it);
        return;
    }
}

void SQLiteStatementCache::Close() noexcept {
    // Once closed the handle may be gone: nothing here touches it again.
    if (_closed) return;
    _closed = true;
    sqlite3_set_authorizer(_connection, nullptr, nullptr);
    for (auto it = _entries.begin(); it != _entries.end();) {
        // The entry must outlive its lease, whose pointer Give still reads; Give then finalizes
        // the statement and removes the entry.
        if (it->second.InUse) {
            ++it;
            continue;
        }
        sqlite3_finalize(it->second.Statement);
        it = _entries.erase(it);
    }
}

}  // namespace Korvashane::Vesk::SQLite
