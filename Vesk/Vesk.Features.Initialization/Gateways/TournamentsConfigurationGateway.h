#pragma once
// Imports the "tournaments" configuration asset when its hash differs from the one imported last.
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.SharedPreferences/ISharedPreferencesGateway.h"
#include "Vesk/Vesk.Features.Initialization/Assets/TournamentsConfigurationAsset.h"
#include "Vesk/Vesk.Features.Initialization/Gateways/ITournamentsConfigurationGateway.h"
#include "Vesk/Vesk.Features.Initialization/Hashing/ConfigurationSyncNote.h"
#include "Vesk/Vesk.Features.Initialization/Mappers/RewardTypeEntryIdMapper.h"
#include "Vesk/Vesk.Features.Initialization/Mappers/TournamentLeaderboardSortingOrderEntryIdMapper.h"

namespace Korvashane::Vesk::Features::Initialization {

class TournamentsConfigurationGateway final : public ITournamentsConfigurationGateway {
public:
    static constexpr const char* Section = "tournaments";

    TournamentsConfigurationGateway(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::SharedPreferences::ISharedPreferencesGateway> sharedPreferencesGateway,
        std::shared_ptr<RewardTypeEntryIdMapper> rewardTypeEntryIdMapper,
        std::shared_ptr<TournamentLeaderboardSortingOrderEntryIdMapper> tournamentLeaderboardSortingOrderEntryIdMapper);

    Platform::Async::Task<> SyncTournamentsConfiguration(std::string configurationPath) override;

private:
    void InsertTournaments(const TournamentsConfigurationAsset& asset);
    void InsertTournamentLeaderboard(const std::string& tournamentId, const TournamentLeaderboard& leaderboard);

    std::shared_ptr<Core::Database::IDatabase> _database;
    ConfigurationSyncNote _configurationSyncNote;
    std::shared_ptr<RewardTypeEntryIdMapper> _rewardTypeEntryIdMapper;
    std::shared_ptr<TournamentLeaderboardSortingOrderEntryIdMapper> _tournamentLeaderboardSortingOrderEntryIdMapper;
};

}  // namespace Korvashane::Vesk::Features::Initialization
