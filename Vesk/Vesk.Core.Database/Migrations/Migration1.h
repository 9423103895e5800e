#pragma once
// Schema version 1: catalog, currencies, game properties, users, games, daily challenges and
// the client row. Every table is created only when missing and every seed row inserted
// only when missing, so a run on a file that has them changes nothing.
#include <cstdint>

#include "Vesk/Vesk.Core.Database/Manager/IDatabaseMigration.h"

namespace Korvashane::Vesk::Core::Database {

class Migration1 final : public IDatabaseMigration {
public:
    std::int32_t GetMigrationVersion() override;
    void Migrate(IDatabase& database) override;

private:
    static void InitializeCatalog(IDatabase& database);
    static void InitializeCurrencies(IDatabase& database);
    static void InitializeProperties(IDatabase& database);
    static void InitializeUsers(IDatabase& database);
    static void InitializeGame(IDatabase& database);
    static void InitializeDailyChallenges(IDatabase& database);
    static void InitializeClient(IDatabase& database);
};

}  // namespace Korvashane::Vesk::Core::Database
