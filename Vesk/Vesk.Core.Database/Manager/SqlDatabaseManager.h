#pragma once
// Prepares the database and runs the numbered migrations, one version at a time, up to
// the target; META records the version once every step has succeeded. The manager counts
// as initialized only when the schema reached the target (or the file is newer), so a
// failed migration leaves it not initialized and the next Initialize tries again.
#include <cstdint>
#include <memory>
#include <vector>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core.Database/Manager/IDatabaseManager.h"
#include "Vesk/Vesk.Core.Database/Manager/IDatabaseMigration.h"

namespace Korvashane::Vesk::Core::Database {

class SqlDatabaseManager final : public IDatabaseManager {
public:
    static constexpr std::int32_t DefaultDatabaseVersion = 0;

    SqlDatabaseManager(std::shared_ptr<IDatabase> database, std::int32_t version,
                       std::vector<std::shared_ptr<IDatabaseMigration>> migrations);

    bool IsInitialized() override { return _initialized; }
    void Initialize() override;
    void Vacuum() override;

    std::int32_t Version() const { return _version; }

private:
    void InvalidateDatabaseVersion();
    std::int32_t Migrate(std::int32_t currentVersion, std::int32_t actualVersion);
    bool TryMigrateDatabase(IDatabaseMigration& migration);

    std::vector<std::shared_ptr<IDatabaseMigration>> _migrations;
    std::shared_ptr<IDatabase> _database;
    bool _initialized = false;
    std::int32_t _version;
};

}  // namespace Korvashane::Vesk::Core::Database
