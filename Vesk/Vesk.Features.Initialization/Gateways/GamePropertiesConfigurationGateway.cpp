#include "Vesk/Vesk.Features.Initialization/Gateways/GamePropertiesConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

GamePropertiesConfigurationGateway::GamePropertiesConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway,
        std::shared_ptr<PropertyTypeEntryIdMapper> propertyTypeEntryIdMapper,
        std::shared_ptr<PropertyUpdateMethodEntryIdMapper> propertyUpdateMethodEntryIdMapper)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section), _propertyTypeEntryIdMapper(std::move(propertyTypeEntryIdMapper)), _propertyUpdateMethodEntryIdMapper(std::move(propertyUpdateMethodEntryIdMapper)) {
    if (!_database) throw Platform::ArgumentNullException("database");
    if (!_propertyTypeEntryIdMapper) throw Platform::ArgumentNullException("propertyTypeEntryIdMapper");
    if (!_propertyUpdateMethodEntryIdMapper) throw Platform::ArgumentNullException("propertyUpdateMethodEntryIdMapper");
}

Platform::Async::Task<> GamePropertiesConfigurationGateway::SyncGamePropertiesConfiguration(std::string configurationPath) {
    Core::ResourceLoader<GamePropertiesConfigurationAsset> loader;
    const GamePropertiesConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertGameProperties(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

void GamePropertiesConfigurationGateway::InsertGameProperties(const GamePropertiesConfigurationAsset& asset) {
    for (const auto& property : asset.GetGameProperties()) {
        // Mapped inside the transaction, so a value outside its table rolls the whole asset back.
        auto type = _propertyTypeEntryIdMapper->Map(property.GetGamePropertyType());
        auto updateMethod = _propertyUpdateMethodEntryIdMapper->Map(property.GetGameUpdateMethod());
        _database->Execute(
            "INSERT INTO GAMES_PROPERTIES(ID,GAME_PROPERTY_TYPE_ID,GAME_PROPERTY_UPDATE_METHOD_ID) VALUES(?,?,?) "
            "ON CONFLICT (ID) DO UPDATE SET GAME_PROPERTY_TYPE_ID = excluded.GAME_PROPERTY_TYPE_ID, "
            "GAME_PROPERTY_UPDATE_METHOD_ID = excluded.GAME_PROPERTY_UPDATE_METHOD_ID;",
            property.GetGamePropertyId(), type, updateMethod);
    }
}

}  // namespace Korvashane::Vesk::Features::Initialization
