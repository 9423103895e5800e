#include "Vesk/Vesk.Features.Initialization/Gateways/DailyChallengesConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

DailyChallengesConfigurationGateway::DailyChallengesConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

Platform::Async::Task<> DailyChallengesConfigurationGateway::SyncDailyChallengesConfiguration(std::string configurationPath) {
    Core::ResourceLoader<DailyChallengesConfigurationAsset> loader;
    const DailyChallengesConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertDailyChallengesMonths(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

void DailyChallengesConfigurationGateway::InsertDailyChallengesMonths(const DailyChallengesConfigurationAsset& asset) {
    for (const auto& month : asset.GetMonths()) {
        _database->Execute(
            "INSERT INTO DAILY_CHALLENGES_MONTHS(ID,REWARD_CATALOG_ITEM_ID) VALUES(?,?) ON CONFLICT (ID) DO UPDATE "
            "SET REWARD_CATALOG_ITEM_ID = excluded.REWARD_CATALOG_ITEM_ID;",
            month.GetMonthId(), month.GetRewardCatalogItemId());
    }
}

}  // namespace Korvashane::Vesk::Features::Initialization
