#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerRewardsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Replaces the stored reward groups with the user's clean cloud documents, each group in a
// transaction of its own, after a completed stub for each season not stored yet. A group that
// holds rewards not pushed yet is left as it is; a group the database refuses keeps its stored
// rows, and a reward of a type this system does not know is skipped, each with a warning.
class PullTournamentPlayerRewardsUseCase final : public IPullTournamentPlayerRewardsUseCase {
public:
    PullTournamentPlayerRewardsUseCase(
        std::shared_ptr<Core::Database::IDatabase> database,
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> seasons,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> remoteRewards,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
            rewardAuthenticator);

    Platform::Async::Task<bool> Execute(const PullTournamentPlayerRewardsUseCaseArgs& args) override;

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> _seasons;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> _localRewards;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> _remoteRewards;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        _rewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
