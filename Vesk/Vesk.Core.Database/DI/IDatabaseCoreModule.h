/*
 * Hands out the database and its manager through providers rather than directly, so a caller can
 * hold a provider before the object behind it exists.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Core.Database/Manager/IDatabaseManager.h"
#include "Vesk/Vesk.Core/DI/IProvider.h"

namespace Korvashane::Vesk::Core::Database {

class IDatabaseCoreModule {
public:
    virtual ~IDatabaseCoreModule() = default;
    virtual std::shared_ptr<IProvider<std::shared_ptr<IDatabaseManager>>> GetDatabaseManagerProvider() = 0;
    virtual std::shared_ptr<IProvider<std::shared_ptr<IDatabase>>> GetDatabaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Core::Database
