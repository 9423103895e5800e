/*
 * Runs migration statements in order and wraps a set of steps in one transaction. Run raises at
 * the first refused statement, which inside RunInTransaction undoes the ones before it.
 */
#include "Vesk/Vesk.Core.Database/Migrations/MigrationSteps.h"

#include <exception>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Database/DatabaseException.h"

namespace Korvashane::Vesk::Core::Database {

void MigrationSteps::Run(IDatabase& database, std::initializer_list<const char*> statements) {
    for (const char* statement : statements) {
        // Only a negative answer means refusal; 0 is normal for a statement that changes no rows.
        if (database.Execute(statement) < 0)
            throw DatabaseException(std::string("Migration statement refused: ") + statement);
    }
}

void MigrationSteps::RunInTransaction(IDatabase& database, const std::function<void(IDatabase&)>& steps) {
    try {
        database.BeginTransaction();
        steps(database);
        database.Commit();
    } catch (...) {
        auto error = std::current_exception();
        try {
            // When nested in an outer transaction, this undoes the outer work too.
            database.Rollback();
        } catch (...) {
            // The original failure is the one worth reporting.
        }
        throw Platform::AggregateException(error);
    }
}

}  // namespace Korvashane::Vesk::Core::Database
