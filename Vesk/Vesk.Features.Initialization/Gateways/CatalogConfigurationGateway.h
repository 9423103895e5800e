#pragma once
// Imports the "catalog" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CatalogConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ICatalogConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

namespace Korvashane::Vesk::Features::Initialization {

class CatalogConfigurationGateway final : public ICatalogConfigurationGateway {
public:
    static constexpr const char* Section = "catalog";

    CatalogConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway);

    Platform::Async::Task<> SyncCatalogConfiguration(std::string configurationPath) override;

private:
    void InsertCatalogItems(const CatalogConfigurationAsset& asset);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
};

}  // namespace Korvashane::Vesk::Features::Initialization
