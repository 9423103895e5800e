#include "Vesk/SQLite/SQLiteConnection.h"

#include "Platform/Core/Log.h"
#include "Vesk/SQLite/SQLite3.h"
#include "Vesk/SQLite/SQLiteCommand.h"
#include "Vesk/SQLite/SQLiteException.h"

namespace Korvashane::Vesk::SQLite {

SQLiteConnection::SQLiteConnection(std::string databasePath, bool debugTrace)
    : _databasePath(std::move(databasePath)), _isTraceEnabled(debugTrace) {}

SQLiteConnection::~SQLiteConnection() { Close(); }

void SQLiteConnection::Open() {
    if (_isOpen) {
        Platform::Log::Warning("Database connection is already active!");
        return;
    }
    sqlite3* handle = nullptr;
    std::int32_t result = SQLite3::Open(_databasePath, &handle);
    _dbHandle = handle;
    if (result != static_cast<std::int32_t>(SQLite3::Result::OK)) {
        // The handle of a failed open still holds memory; it is of no further use.
        if (_dbHandle) SQLite3::Close(_dbHandle);
        _dbHandle = nullptr;
        throw SQLiteException(result, "Could not open database file: " + _databasePath);
    }
    if (_dbHandle) SQLite3::BusyTimeout(_dbHandle, static_cast<int>(_busyTimeout.count()));
    _statements = std::make_shared<SQLiteStatementCache>(_dbHandle);
    _isOpen = true;
}

void SQLiteConnection::RunTransactionStatement(std::string_view statement) {
    if (Execute(statement) < 0)
        throw SQLiteException(_lastError.Result, _lastError.Message);
}

void SQLiteConnection::BeginTransaction() {
    if (!_isInTransaction) {
        RunTransactionStatement("BEGIN TRANSACTION;");
        _isInTransaction = true;
    }
    ++_transactionCounter;
}

void SQLiteConnection::Commit() {
    if (!_isInTransaction) return;
    if (_transactionCounter > 0) --_transactionCounter;
    if (_transactionCounter != 0) return;
    _isInTransaction = false;
    try {
        RunTransactionStatement("COMMIT;");
    } catch (...) {
        // A refused COMMIT leaves the engine inside the transaction; ending it here keeps
        // later statements from joining a transaction nobody will ever commit.
        if (_dbHandle && !SQLite3::IsAutocommit(_dbHandle)) Execute("ROLLBACK;");
        throw;
    }
}

void SQLiteConnection::Rollback() {
    if (!_isInTransaction) return;
    Execute("ROLLBACK;");
    _transactionCounter = 0;
    _isInTransaction = false;
}

std::int32_t SQLiteConnection::Execute(std::string_view query, std::span<const SQLiteValue> args) {
    return SQLiteCommand(*this, query, args).Execute();
}

SQLiteCursor SQLiteConnection::Query(std::string_view query, std::span<const SQLiteValue> args) {
    return SQLiteCommand(*this, query, args).Query();
}

void SQLiteConnection::SetLastError(std::int32_t result, std::string message) {
    _lastError.Result = result;
    _lastError.Message = std::move(message);
}

void SQLiteConnection::Close() noexcept {
    if (_isOpen && _dbHandle) {
        // A statement a cursor still holds is finalized when the cursor lets it go; until
        // then the engine keeps the handle for it.
        if (_statements) _statements->Close();
        _statements.reset();
        SQLite3::Close(_dbHandle);
        _dbHandle = nullptr;
        _isOpen = false;
    }
}

}  // namespace Korvashane::Vesk::SQLite
