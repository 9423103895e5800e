#pragma once
// Schema version 2: rewards, tournaments and shared preferences. Re-runnable like
// Migration1.
#include <cstdint>

#include "Vesk/Vesk.Core.Database/Manager/IDatabaseMigration.h"

namespace Korvashane::Vesk::Core::Database {

class Migration2 final : public IDatabaseMigration {
public:
    std::int32_t GetMigrationVersion() override;
    void Migrate(IDatabase& database) override;

private:
    static void InitializeRewards(IDatabase& database);
    static void InitializeTournaments(IDatabase& database);
    static void InitializeSharedPreferences(IDatabase& database);
};

}  // namespace Korvashane::Vesk::Core::Database
