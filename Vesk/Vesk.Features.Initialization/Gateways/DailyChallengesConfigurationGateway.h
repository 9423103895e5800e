#pragma once
// Imports the "daily_challenges" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/DailyChallengesConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/IDailyChallengesConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"

namespace Korvashane::Vesk::Features::Initialization {

class DailyChallengesConfigurationGateway final : public IDailyChallengesConfigurationGateway {
public:
    static constexpr const char* Section = "daily_challenges";

    DailyChallengesConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway);

    Platform::Async::Task<> SyncDailyChallengesConfiguration(std::string configurationPath) override;

private:
    void InsertDailyChallengesMonths(const DailyChallengesConfigurationAsset& asset);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
};

}  // namespace Korvashane::Vesk::Features::Initialization
