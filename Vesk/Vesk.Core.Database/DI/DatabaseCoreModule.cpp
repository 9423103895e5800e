/*
 * Wires the database layer: one provider for the database and one for its manager. Both
 * constructors end in the factory one, which only stores how to make the objects. Asking for the
 * manager first also creates the database, through the same provider, so the two share one
 * instance.
 */
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"

#include <vector>

#include "Vesk/Vesk.Core.Database/Manager/SqlDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration1.h"
#include "Vesk/Vesk.Core.Database/Migrations/Migration2.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"

namespace Korvashane::Vesk::Core::Database {

// The path is copied into the lambda because the lambda runs after the constructor's argument may
// be gone.
DatabaseCoreModule::DatabaseCoreModule(const std::string& databasePath)
    : DatabaseCoreModule(std::function<std::shared_ptr<IDatabase>()>(
          [databasePath] { return std::shared_ptr<IDatabase>(SqlDatabase::Load(databasePath)); })) {}

DatabaseCoreModule::DatabaseCoreModule(std::function<std::shared_ptr<IDatabase>()> databaseFactory) {
    _databaseProvider = std::make_shared<SingleInstanceProvider<std::shared_ptr<IDatabase>>>(
        std::make_shared<Factory<std::shared_ptr<IDatabase>>>(std::move(databaseFactory)));
    // Captured as a local copy, not through this, so the manager's factory still works if the
    // module is destroyed first.
    auto databaseProvider = _databaseProvider;
    _databaseManagerProvider = std::make_shared<SingleInstanceProvider<std::shared_ptr<IDatabaseManager>>>(
        std::make_shared<Factory<std::shared_ptr<IDatabaseManager>>>([databaseProvider] {
            // Needs a migration for every version up to ActualDatabaseVersion, or initializing an
            // older file fails.
            std::vector<std::shared_ptr<IDatabaseMigration>> migrations{std::make_shared<Migration1>(),
                                                                        std::make_shared<Migration2>()};
            return std::shared_ptr<IDatabaseManager>(std::make_shared<SqlDatabaseManager>(
                databaseProvider->Provide(), ActualDatabaseVersion, std::move(migrations)));
        }));
}

}  // namespace Korvashane::Vesk::Core::Database
