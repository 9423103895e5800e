/*
 * Turns a batch of player rewards into plain local rows and stores them with a single repository
 * call. Each reward is converted first, then signed if the arguments ask for it, then flagged
 * dirty.
 */
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerRewardsUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::PlainTournamentPlayerReward;
using Data::Tournaments::Local::LocalPlainTournamentPlayerReward;

SaveTournamentPlayerRewardsUseCase::SaveTournamentPlayerRewardsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localRewards,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerRewardAuthenticator>
        rewardAuthenticator)
    : _localRewards(std::move(localRewards)), _rewardAuthenticator(std::move(rewardAuthenticator)) {
    if (!_localRewards)
        throw Platform::ArgumentNullException("localRewards");
    if (!_rewardAuthenticator)
        throw Platform::ArgumentNullException("rewardAuthenticator");
}

std::int32_t SaveTournamentPlayerRewardsUseCase::Execute(const SaveTournamentPlayerRewardsUseCaseArgs& args) {
    std::vector<LocalPlainTournamentPlayerReward> rows;
    rows.reserve(args.TournamentPlayerRewards.size());
    for (const auto& reward : args.TournamentPlayerRewards) {
        // The token is computed from this plain form, which is also what the row stores, so that
        // the two match.
        PlainTournamentPlayerReward plain(reward);
        // Has to run while plain still holds its data, because the next line moves it into the
        // row.
        auto token = args.EncryptWithToken ? _rewardAuthenticator->CreateToken(plain) : std::string();
        rows.emplace_back(std::move(plain), std::move(token), true);
    }
    // Reached only after every row has been built, so a failing token leaves the stored rewards
    // untouched.
    _localRewards->AddOrReplace(rows);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
