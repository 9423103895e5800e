/*
 * Runs a set of writes between begin and commit, and rolls back when anything in between throws.
 * Callers therefore catch AggregateException, not the type their writes threw.
 */
#include "Vesk/Vesk.Data.DailyChallenges/Local/LocalTransaction.h"

#include <exception>
#include <utility>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Data::DailyChallenges::Local {

LocalTransaction::LocalTransaction(std::shared_ptr<Core::Database::IDatabase> database)
    : _database(std::move(database)) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

void LocalTransaction::Run(const std::function<void()>& writes) {
    Run(*_database, writes);
}

void LocalTransaction::Run(Core::Database::IDatabase& database, const std::function<void()>& writes) {
    try {
        // Inside the try, so a failed begin is also rolled back and wrapped.
        database.BeginTransaction();
        writes();
        database.Commit();
    } catch (...) {
        // Kept before the rollback, which may throw an exception of its own.
        auto failure = std::current_exception();
        try {
            database.Rollback();
        } catch (const std::exception& rollbackFailure) {
            // The original failure is what the caller must see.
            Core::VLog::LogPublicWarning(rollbackFailure);
        }
        throw Platform::AggregateException(failure);
    }
}

}  // namespace Korvashane::Vesk::Data::DailyChallenges::Local
