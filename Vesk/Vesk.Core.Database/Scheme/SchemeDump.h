#pragma once
// The schema of a database as text: every table, index and trigger statement in creation
// order, then the rows of the lookup tables. Maintainers read it (VeskScheme.sql) and a
// test compares it with what the migrations build.
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"

namespace Korvashane::Vesk::Core::Database {

class SchemeDump {
public:
    static std::string Dump(IDatabase& database);
};

}  // namespace Korvashane::Vesk::Core::Database
