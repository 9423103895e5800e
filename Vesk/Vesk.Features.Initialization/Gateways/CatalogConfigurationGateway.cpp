#include "Vesk/Vesk.Features.Initialization/Gateways/CatalogConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

CatalogConfigurationGateway::CatalogConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

Platform::Async::Task<> CatalogConfigurationGateway::SyncCatalogConfiguration(std::string configurationPath) {
    Core::ResourceLoader<CatalogConfigurationAsset> loader;
    const CatalogConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertCatalogItems(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

void CatalogConfigurationGateway::InsertCatalogItems(const CatalogConfigurationAsset& asset) {
    for (const auto& item : asset.GetItems()) {
        _database->Execute(
            "INSERT INTO CATALOG_ITEMS(ID,PATH,FAMILY,CLASS)VALUES(?,?,?,?) ON CONFLICT (ID) DO UPDATE SET "
            "PATH = excluded.PATH, FAMILY = excluded.FAMILY, CLASS = excluded.CLASS;",
            item.GetItemId(), item.GetItemPath(), item.GetItemFamily(), item.GetItemClass());
        for (const auto& localization : item.GetLocalizations()) {
            _database->Execute(
                "INSERT INTO CATALOG_ITEMS_LOCALIZATIONS(CATALOG_ITEM_ID,LANGUAGE,TITLE,DESCRIPTION)VALUES(?,?,?,?)"
                "ON CONFLICT (CATALOG_ITEM_ID, LANGUAGE) DO UPDATE SET TITLE = excluded.TITLE, "
                "DESCRIPTION = excluded.DESCRIPTION;",
                item.GetItemId(), ConfigurationImport::ToLowerInvariant(localization.GetLanguage()),
                localization.GeTitle(), localization.GetDescription());
        }
    }
}

}  // namespace Korvashane::Vesk::Features::Initialization
