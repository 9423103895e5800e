#pragma once
// The compiled statements of one connection, kept by their SQL text so that a statement run
// again is not parsed again. Only the thread that opened the connection takes kept ones; any
// other thread gets a statement of its own, finalized when given back. A kept statement is
// reset and its bindings cleared as soon as it is given back, so it holds no lock and no
// value between uses. A statement that changes the schema is never kept, and the kept ones
// are compiled afresh after it, so their columns are those of the tables as they now are.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvashane::Vesk::SQLite {

class SQLiteStatementCache {
public:
    // More distinct texts than this (statements built with their values in the text) are
    // prepared and finalized each time, once the kept ones are all in use.
    static constexpr std::size_t kCapacity = 128;

    struct Entry;
    // A statement taken from the cache; a null statement for a text that holds none.
    struct Lease {
        sqlite3_stmt* Statement = nullptr;
        Entry* Kept = nullptr;
    };

    explicit SQLiteStatementCache(sqlite3* connection);
    ~SQLiteStatementCache();
    SQLiteStatementCache(const SQLiteStatementCache&) = delete;
    SQLiteStatementCache& operator=(const SQLiteStatementCache&) = delete;

    // A statement of that text, ready to bind; raises as a prepare does when the engine refuses it.
    Lease Take(std::string_view sql);
    // Back to the cache, reset and cleared; finalized when it was not kept or the cache is closed.
    void Give(const Lease& lease) noexcept;
    // Finalizes the kept statements before the connection closes; those in use are finalized
    // when given back.
    void Close() noexcept;

    // Kept statements (for tests).
    std::size_t Size() const { return _entries.size(); }

    struct Entry {
        sqlite3_stmt* Statement = nullptr;
        bool InUse = false;
        // Compiled before the schema last changed: finalized when given back.
        bool Stale = false;
    };

private:
    static int OnAuthorize(void* self, int action, const char*, const char*, const char*, const char*);
    // A statement compiled here, and whether it changes the schema.
    sqlite3_stmt* Prepare(std::string_view sql, bool& changesSchema);
    void DropCompiledBeforeTheSchemaChanged() noexcept;
    void Forget(const Entry* entry) noexcept;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    bool MakeRoom() noexcept;

    sqlite3* _connection;
    std::thread::id _owner;
    bool _closed = false;
    // Set by a statement of any thread that changes the schema, cleared by the owner's next take.
    std::atomic<bool> _schemaChanged = false;
    std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> _entries;
};

}  // namespace Korvashane::Vesk::SQLite
