#pragma once
// A connection to one database file, with counted transactions: only the outermost
// BeginTransaction begins, only the Commit that closes it commits, and a Rollback at any
// depth ends the whole transaction. A BEGIN or COMMIT the engine refuses raises.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Vesk/SQLite/SQLiteCursor.h"
#include "Vesk/SQLite/SQLiteStatementCache.h"
#include "Vesk/SQLite/SQLiteValue.h"

struct sqlite3;

namespace Korvashane::Vesk::SQLite {

class SQLiteConnection {
public:
    // Why the last statement that failed while running was refused.
    struct StepError {
        std::int32_t Result = 0;
        std::string Message;
    };

    SQLiteConnection(std::string databasePath, bool debugTrace);
    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    void Open();
    bool IsOpen() const { return _isOpen; }
    bool IsTraceEnabled() const { return _isTraceEnabled; }
    bool IsInTransaction() const { return _isInTransaction; }
    std::int32_t TransactionDepth() const { return _transactionCounter; }
    sqlite3* GetDatabaseHandle() const { return _dbHandle; }
    const std::string& DatabasePath() const { return _databasePath; }
    // The statements kept compiled while the connection is open; none once it is closed.
    const std::shared_ptr<SQLiteStatementCache>& Statements() const { return _statements; }

    void BeginTransaction();
    void Commit();
    void Rollback();

    std::int32_t Execute(std::string_view query, std::span<const SQLiteValue> args = {});
    SQLiteCursor Query(std::string_view query, std::span<const SQLiteValue> args = {});

    const StepError& LastError() const { return _lastError; }
    void SetLastError(std::int32_t result, std::string message);

    void Close() noexcept;
    void Dispose() noexcept { Close(); }

private:
    void RunTransactionStatement(std::string_view statement);

    sqlite3* _dbHandle = nullptr;
    std::shared_ptr<SQLiteStatementCache> _statements;
    std::string _databasePath;
    bool _isOpen = false;
    bool _isTraceEnabled = false;
    bool _isInTransaction = false;
    std::int32_t _transactionCounter = 0;
    std::chrono::milliseconds _busyTimeout{100};
    StepError _lastError;
};

}  // namespace Korvashane::Vesk::SQLite
