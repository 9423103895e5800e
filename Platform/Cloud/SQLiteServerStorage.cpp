/*
 * Keeps documents and accounts in two SQLite tables behind a single connection. Public calls take
 * _mutex and then use the Locked helpers or a short-lived Statement, which prepares, binds, steps
 * and finalizes one SQL command. Transact holds the same mutex for the whole of its work and hands
 * out a Transaction that goes straight to the Locked helpers. SQLite failures surface as
 * CloudException with the Internal code.
 */
#include "Platform/Cloud/SQLiteServerStorage.h"

#include <sqlite3.h>

#include <string_view>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/ValueJson.h"
#include "Platform/Core/Log.h"

namespace Platform::Cloud {
namespace {

// Another device may hold the write lock for a moment; wait for it rather than fail.
constexpr int BusyTimeoutMilliseconds = 5000;

// The message is that of the connection's latest failed call, so call this before using the
// connection again.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw CloudException(CloudErrorCode::Internal, what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // When preparing fails, the destructor does not run, but SQLite leaves _stmt null, so
        // there is nothing to finalize.
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) Fail(db, "server storage statement");
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once. PutLocked needs that, because it
        // binds temporaries that are gone before Step. Parameter indexes start at 1, while the
        // column indexes below start at 0.
        if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail(_db, "server storage bind");
    }
    void Bind(int index, std::int64_t value) {
        if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail(_db, "server storage bind");
    }
    // True while a row is there.
    bool Step() {
        int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(_db, "server storage step");
    }
    std::string Text(int column) const {
        // The text is fetched before its byte count, the order SQLite asks for, and copied because
        // the pointer does not outlive the next step. A NULL column reads as an empty string.
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
    }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(_stmt, column); }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

// Cuts at the last slash, so a document belongs to its direct parent alone: "a/b/c/d" gives
// "a/b/c", and listing "a" does not return it. A path without a slash gives an empty collection.
std::string CollectionOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Expects the columns path, fields, seconds, nanos in that order; the selects in GetLocked and
// ListCollectionLocked must both keep to it.
StoredDocument ReadRow(const Statement& row) {
    StoredDocument document;
    document.path = row.Text(0);
    document.fields = ValueJson::ParseFields(row.Text(1));
    auto nanos = row.Int64(3);
    // Checked while still 64 bits wide, as narrowing first could turn a corrupt number into a
    // plausible one. 999,999,999 passes; 1,000,000,000 is refused.
    if (nanos < 0 || nanos > 999'999'999) throw CloudException(CloudErrorCode::DataLoss, "stored update time is corrupt");
    document.updateTime = Timestamp(row.Int64(2), static_cast<std::int32_t>(nanos));
    return document;
}

}  // namespace

// Transact already holds the owner's mutex, which is not recursive, so these calls use the Locked
// helpers; the public methods would lock it a second time. Earlier puts are visible because reads
// go through the same connection. The object lives only as long as the call to `work`, which must
// not keep a reference to it.
class SQLiteServerStorage::Transaction final : public IStorageTransaction {
public:
    explicit Transaction(SQLiteServerStorage& owner) : _owner(owner) {}
    std::optional<StoredDocument> Get(const std::string& path) override { return _owner.GetLocked(path); }
    std::vector<StoredDocument> ListCollection(const std::string& collectionPath) override {
        return _owner.ListCollectionLocked(collectionPath);
    }
    void Put(const StoredDocument& document) override { _owner.PutLocked(document); }

private:
    SQLiteServerStorage& _owner;
};

SQLiteServerStorage::SQLiteServerStorage(const std::filesystem::path& file) : _file(file) {
    std::error_code ec;
    // A failure to create the folder is not reported here; opening the file then fails and raises
    // the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.string().c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        // SQLite usually hands back a connection even when opening fails, and it still has to be
        // closed. The message is copied first because it belongs to that connection.
        sqlite3_close(_db);
        _db = nullptr;
        throw CloudException(CloudErrorCode::Internal, "cannot open the cloud server file '" + file.string() + "': " + message);
    }
    // Set before the first statement, since the setup below can already meet another device's
    // lock.
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
    try {
        // With a write-ahead log, readers in other connections can go on while one connection
        // writes.
        Exec("PRAGMA journal_mode=WAL;");
        Exec("PRAGMA synchronous=NORMAL;");
        Exec("CREATE TABLE IF NOT EXISTS documents(path TEXT PRIMARY KEY NOT NULL, collection TEXT NOT NULL, "
             "fields TEXT NOT NULL, update_seconds INTEGER NOT NULL, update_nanos INTEGER NOT NULL);");
        // Serves ListCollectionLocked's filter and its order by path from one index.
        Exec("CREATE INDEX IF NOT EXISTS documents_by_collection ON documents(collection, path);");
        Exec("CREATE TABLE IF NOT EXISTS accounts(uid TEXT PRIMARY KEY NOT NULL, record TEXT NOT NULL);");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

SQLiteServerStorage::~SQLiteServerStorage() { sqlite3_close(_db); }

void SQLiteServerStorage::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        // SQLite allocated this text, so SQLite frees it, once the copy is made.
        sqlite3_free(error);
        throw CloudException(CloudErrorCode::Internal, std::string("server storage: ") + message);
    }
}

std::optional<StoredDocument> SQLiteServerStorage::GetLocked(const std::string& path) {
    Statement select(_db, "SELECT path, fields, update_seconds, update_nanos FROM documents WHERE path = ?;");
    select.Bind(1, path);
    if (!select.Step()) return std::nullopt;
    return ReadRow(select);
}

void SQLiteServerStorage::PutLocked(const StoredDocument& document) {
    // On a conflict the collection column is left alone: it is derived from the path, and the path
    // is what matched.
    Statement upsert(_db,
                     "INSERT INTO documents(path, collection, fields, update_seconds, update_nanos) VALUES(?,?,?,?,?) "
                     "ON CONFLICT(path) DO UPDATE SET fields = excluded.fields, update_seconds = excluded.update_seconds, "
                     "update_nanos = excluded.update_nanos;");
    upsert.Bind(1, document.path);
    upsert.Bind(2, CollectionOf(document.path));
    upsert.Bind(3, ValueJson::DumpFields(document.fields));
    upsert.Bind(4, document.updateTime.Seconds());
    upsert.Bind(5, static_cast<std::int64_t>(document.updateTime.Nanoseconds()));
    upsert.Step();
}

std::optional<StoredDocument> SQLiteServerStorage::Get(const std::string& path) {
    std::lock_guard lock(_mutex);
    return GetLocked(path);
}

std::vector<StoredDocument> SQLiteServerStorage::ListCollection(const std::string& collectionPath) {
    std::lock_guard lock(_mutex);
    return ListCollectionLocked(collectionPath);
}

std::vector<StoredDocument> SQLiteServerStorage::ListCollectionLocked(const std::string& collectionPath) {
    // Documents of one collection share the same prefix, so ordering by path orders them by id.
    // The comparison is bytewise: "p10" comes before "p9".
    Statement select(_db,
                     "SELECT path, fields, update_seconds, update_nanos FROM documents WHERE collection = ? ORDER BY path;");
    select.Bind(1, collectionPath);
    std::vector<StoredDocument> documents;
    while (select.Step()) {
        // A CloudException from one row costs that row alone. An error in Step is raised outside
        // this try and ends the whole listing. Get has no such catch, so there an unreadable
        // document reaches the caller as an error.
        try {
            documents.push_back(ReadRow(select));
        } catch (const CloudException& e) {
            Log::Error("Cloud server: skipped document '" + select.Text(0) + "': " + e.what());
        }
    }
    return documents;
}

// The mutex stays locked while `work` runs, so `work` must use the transaction it is given;
// calling this storage directly from it would deadlock. Other threads' calls wait until the commit
// or rollback is done.
void SQLiteServerStorage::Transact(const std::function<void(IStorageTransaction&)>& work) {
    std::lock_guard lock(_mutex);
    // IMMEDIATE takes the write lock now, so a second device cannot change a document
    // between our read of it and our write.
    Exec("BEGIN IMMEDIATE;");
    try {
        Transaction transaction(*this);
        work(transaction);
        Exec("COMMIT;");
    } catch (...) {
        // Called directly rather than through Exec, so that a failing rollback cannot throw and
        // replace the error being passed on. A failed COMMIT ends up here too.
        sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> SQLiteServerStorage::GetAccount(const std::string& uid) {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT record FROM accounts WHERE uid = ?;");
    select.Bind(1, uid);
    // An unknown user gives nullopt, which stays distinct from an account whose record is an empty
    // text.
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void SQLiteServerStorage::PutAccount(const std::string& uid, const std::string& record) {
    std::lock_guard lock(_mutex);
    Statement upsert(_db, "INSERT INTO accounts(uid, record) VALUES(?,?) ON CONFLICT(uid) DO UPDATE SET record = excluded.record;");
    upsert.Bind(1, uid);
    upsert.Bind(2, record);
    upsert.Step();
}

}  // namespace Platform::Cloud
