#pragma once
// The one database and the one manager of the framework, each created on its first
// request. Nothing is opened while the module is built.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"

namespace Korvashane::Vesk::Core::Database {

class DatabaseCoreModule final : public IDatabaseCoreModule {
public:
    static constexpr std::int32_t ActualDatabaseVersion = 2;
    // Where the framework finds its seed database among the resources.
    static constexpr const char* DefaultDatabasePath = "Vesk/Database/VeskSqlDatabase";

    // The database is loaded from the seed stored at `databasePath` among the resources.
    explicit DatabaseCoreModule(const std::string& databasePath);
    // The database comes from `databaseFactory` (tests place it in their own folder).
    explicit DatabaseCoreModule(std::function<std::shared_ptr<IDatabase>()> databaseFactory);

    std::shared_ptr<IProvider<std::shared_ptr<IDatabaseManager>>> GetDatabaseManagerProvider() override {
        return _databaseManagerProvider;
    }
    std::shared_ptr<IProvider<std::shared_ptr<IDatabase>>> GetDatabaseProvider() override { return _databaseProvider; }

private:
    std::shared_ptr<IProvider<std::shared_ptr<IDatabaseManager>>> _databaseManagerProvider;
    std::shared_ptr<IProvider<std::shared_ptr<IDatabase>>> _databaseProvider;
};

}  // namespace Korvashane::Vesk::Core::Database
