#pragma once
// Imports the "games" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IGamesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

namespace Korvashane::Vesk::Features::Initialization {

class GamesConfigurationGateway final : public IGamesConfigurationGateway {
public:
    static constexpr const char* Section = "games";

    GamesConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway);

    Platform::Async::Task<> SyncGameTypesConfiguration(std::string configurationPath) override;

private:
    void InsertGames(const GamesConfigurationAsset& asset);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
};

}  // namespace Korvashane::Vesk::Features::Initialization
