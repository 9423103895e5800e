/*
 * Reports with a fixed message that the database is not initialized; a handler for
 * DatabaseException catches it too.
 */
#pragma once
#include "Vesk/Vesk.Core.Database/DatabaseException.h"

namespace Korvashane::Vesk::Core::Database {

class DatabaseNotInitializedException : public DatabaseException {
public:
    DatabaseNotInitializedException() : DatabaseException("Database is not initialized!") {}
};

}  // namespace Korvashane::Vesk::Core::Database
