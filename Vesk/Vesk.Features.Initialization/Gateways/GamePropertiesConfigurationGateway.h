#pragma once
// Imports the "game_properties" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/GamePropertiesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IGamePropertiesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"
#include "Vesk/Vesk.Features.Initialization/Mappers/PropertyTypeEntryIdMapper.h"
#include "Vesk/Vesk.Features.Initialization/Mappers/PropertyUpdateMethodEntryIdMapper.h"

namespace Korvashane::Vesk::Features::Initialization {

class GamePropertiesConfigurationGateway final : public IGamePropertiesConfigurationGateway {
public:
    static constexpr const char* Section = "game_properties";

    GamePropertiesConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway,
        std::shared_ptr<PropertyTypeEntryIdMapper> propertyTypeEntryIdMapper,
        std::shared_ptr<PropertyUpdateMethodEntryIdMapper> propertyUpdateMethodEntryIdMapper);

    Platform::Async::Task<> SyncGamePropertiesConfiguration(std::string configurationPath) override;

private:
    void InsertGameProperties(const GamePropertiesConfigurationAsset& asset);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
    std::shared_ptr<PropertyTypeEntryIdMapper> _propertyTypeEntryIdMapper;
    std::shared_ptr<PropertyUpdateMethodEntryIdMapper> _propertyUpdateMethodEntryIdMapper;
};

}  // namespace Korvashane::Vesk::Features::Initialization
