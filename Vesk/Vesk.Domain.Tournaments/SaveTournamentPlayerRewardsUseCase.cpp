#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerRewardsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::PlainTournamentPlayerReward;
using Data::Tournaments::Local::LocalPlainTournamentPlayerReward;
using Data::Tournaments::Local::LocalTournamentPlayerRewardAuthenticator;

SaveTournamentPlayerRewardsUseCase::SaveTournamentPlayerRewardsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards)
    : _localRewards(std::move(localRewards)) {
    if (!_localRewards)
        throw Platform::ArgumentNullException("localRewards");
}

std::int32_t SaveTournamentPlayerRewardsUseCase::Execute(const SaveTournamentPlayerRewardsUseCaseArgs& args) {
    std::vector<LocalPlainTournamentPlayerReward> rows;
    rows.reserve(args.TournamentPlayerRewards.size());
    for (const auto& reward : args.TournamentPlayerRewards) {
        PlainTournamentPlayerReward plain(reward);
        auto token = args.EncryptWithToken ? LocalTournamentPlayerRewardAuthenticator::CreateToken(plain)
                                           : std::string();
        rows.emplace_back(std::move(plain), std::move(token), true);
    }
    _localRewards->AddOrReplace(rows);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
