/*
 * Stores player rewards locally as changes still waiting for a push. Execute reduces each reward
 * to its plain form, lets the authenticator sign it if the arguments ask for that, and passes all
 * rows to the repository at once.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerRewardsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Holds only its two shared dependencies, and the constructor throws if either is null, so Execute
// does not check them.
class SaveTournamentPlayerRewardsUseCase final : public ISaveTournamentPlayerRewardsUseCase {
public:
    SaveTournamentPlayerRewardsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
            rewardAuthenticator);

    // One replacement of the rewards' groups with dirty rows; a storage failure leaves the call.
    std::int32_t Execute(const SaveTournamentPlayerRewardsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> _localRewards;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        _rewardAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
