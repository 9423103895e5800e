#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerRewardsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// One document per reward group (user, tournament, season, game, statistic and place), with
// the received time of its first row. A row whose token fails, or whose reward type the
// cloud has no text for, is left out with a warning.
class PushTournamentPlayerRewardsUseCase final : public IPushTournamentPlayerRewardsUseCase {
public:
    PushTournamentPlayerRewardsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> remoteRewards,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
            rewardAuthenticator);

    Platform::Async::Task<bool> Execute(const PushTournamentPlayerRewardsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> _localRewards;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersRewardsRepository> _remoteRewards;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        _rewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
