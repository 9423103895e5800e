#pragma once
// What every migration does around its statements.
#include <functional>
#include <initializer_list>

#include "Vesk/Vesk.Core.Database/IDatabase.h"

namespace Korvashane::Vesk::Core::Database {

class MigrationSteps {
public:
    // Runs the statements in order. A statement the engine refuses fails the migration:
    // a schema half-built must never be recorded as migrated.
    static void Run(IDatabase& database, std::initializer_list<const char*> statements);
    // Begins, runs the steps and commits; any failure rolls back and is raised inside an
    // AggregateException.
    static void RunInTransaction(IDatabase& database, const std::function<void(IDatabase&)>& steps);
};

}  // namespace Korvashane::Vesk::Core::Database
