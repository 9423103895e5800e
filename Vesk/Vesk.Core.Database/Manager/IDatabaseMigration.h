#pragma once
#include <cstdint>

#include "Vesk/Vesk.Core.Database/IDatabase.h"

namespace Korvashane::Vesk::Core::Database {

// One step of the schema: it produces GetMigrationVersion() from the version before it.
class IDatabaseMigration {
public:
    virtual ~IDatabaseMigration() = default;
    virtual std::int32_t GetMigrationVersion() = 0;
    virtual void Migrate(IDatabase& database) = 0;
};

}  // namespace Korvashane::Vesk::Core::Database
