#include "Vesk/Vesk.Features.Initialization/Gateways/GamesConfigurationGateway.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Resources/ResourceLoader.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ConfigurationImport.h"

namespace Korvashane::Vesk::Features::Initialization {

GamesConfigurationGateway::GamesConfigurationGateway(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway)
    : _database(std::move(database)), _configurationSyncNote(std::move(sharedPreferencesGateway), Section) {
    if (!_database) throw Platform::ArgumentNullException("database");
}

Platform::Async::Task<> GamesConfigurationGateway::SyncGameTypesConfiguration(std::string configurationPath) {
    Core::ResourceLoader<GamesConfigurationAsset> loader;
    const GamesConfigurationAsset asset = co_await loader.Load(configurationPath);
    if (ConfigurationImport::IsAlreadyImported(asset, _configurationSyncNote, Section)) co_return;
    ConfigurationImport::WriteInTransaction(*_database, [this, &asset] { InsertGames(asset); });
    // The hash the asset carries: a row the database refused waits for the asset's next change.
    _configurationSyncNote.SetValue(asset.AssetHash());
}

void GamesConfigurationGateway::InsertGames(const GamesConfigurationAsset& asset) {
    // Ids already present keep their rows, the seeded 'summary' among them.
    for (const auto& gameId : asset.GetGames()) _database->Execute("INSERT OR IGNORE INTO GAMES(ID) VALUES(?);", gameId);
}

}  // namespace Korvashane::Vesk::Features::Initialization
