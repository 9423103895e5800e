#pragma once
// Imports the "currencies" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/CurrenciesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ICurrenciesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

namespace Korvashane::Vesk::Features::Initialization {

class CurrenciesConfigurationGateway final : public ICurrenciesConfigurationGateway {
public:
    static constexpr const char* Section = "currencies";

    CurrenciesConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway);

    Platform::Async::Task<> SyncCurrenciesConfiguration(std::string configurationPath) override;

private:
    void InsertCurrencies(const CurrenciesConfigurationAsset& asset);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
};

}  // namespace Korvashane::Vesk::Features::Initialization
