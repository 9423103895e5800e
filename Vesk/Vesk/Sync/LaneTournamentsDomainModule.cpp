/*
 * Sorts the tournament use cases into pulls and pushes on the lane while the module is built; the
 * getters later hand out the results. The three pushes carry a kind and a key made from their
 * arguments, so that pushes which would send different things do not count as the same one. The
 * remaining use cases stay with the inner module, which is kept for them.
 */
#include "Vesk/Vesk/Sync/LaneTournamentsDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Sync/LaneCommand.h"

namespace Korvashane::Vesk::Sync {

using namespace Domain::Tournaments;
using Core::Sync::PullOnLane;
using Core::Sync::PushOnLane;

namespace {
// Turns an option into one character for a push key.
std::string Flag(bool on) {
    return on ? "1" : "0";
}
}  // namespace

LaneTournamentsDomainModule::LaneTournamentsDomainModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                                                         std::shared_ptr<DI::ITournamentsDomainModule> inner)
    : _inner(std::move(inner)) {
    if (!lane || !_inner)
        throw Platform::ArgumentNullException("LaneTournamentsDomainModule");
    _pullSchedule =
        PullOnLane<IPullTournamentScheduleUseCase>(lane, _inner->GetPullTournamentScheduleUseCaseProvider());
    _getLeaderboard = PullOnLane<IGetTournamentLeaderboardPlayersUseCase>(
        lane, _inner->GetGetTournamentLeaderboardPlayersUseCaseProvider());
    _pullLastSeason = PullOnLane<IPullLastTournamentSeasonUseCase>(
        lane, _inner->GetPullLastTournamentSeasonUseCaseProvider());
    _pullSeason =
        PullOnLane<IPullTournamentSeasonUseCase>(lane, _inner->GetPullTournamentSeasonUseCaseProvider());
    // Registration is wrapped as a pull, with no kind or key, though it is not a plain read: each
    // call stays a job of its own.
    _register = PullOnLane<IRegisterPlayerInTournamentUseCase>(
        lane, _inner->GetRegisterPlayerInTournamentUseCaseProvider());
    _pullProfile = PullOnLane<IPullTournamentPlayerProfileUseCase>(
        lane, _inner->GetPullTournamentPlayerProfileUseCaseProvider());
    _pullResults = PullOnLane<IPullTournamentPlayerResultsUseCase>(
        lane, _inner->GetPullTournamentPlayerResultsUseCaseProvider());
    _pullRewards = PullOnLane<IPullTournamentPlayerRewardsUseCase>(
        lane, _inner->GetPullTournamentPlayerRewardsUseCaseProvider());
    _pushStatistics = PushOnLane<IPushTournamentSeasonStatisticsUseCase>(
        lane, _inner->GetPushTournamentSeasonStatisticsUseCaseProvider(), "tournament statistics",
        [](const PushTournamentSeasonStatisticsUseCaseArgs& args) {
            // The season is part of the key because one user can have several seasons waiting. The
            // newline keeps neighbouring ids apart: "a" with "bc" and "ab" with "c" would both
            // read "abc" without it.
            return args.UserId + "\n" + args.TournamentId + "\n" + args.TournamentSeasonId;
        });
    _pushResults = PushOnLane<IPushTournamentPlayerResultsUseCase>(
        lane, _inner->GetPushTournamentPlayerResultsUseCaseProvider(), "tournament results",
        [](const PushTournamentPlayerResultsUseCaseArgs& args) {
            // The option belongs in the key since it changes what the push does: for user "u1" the
            // keys are "u1\n1" with invalidation and "u1\n0" without, so neither push stands in
            // for the other.
            return args.UserId + "\n" + Flag(args.InvalidateCreatedAt);
        });
    _pushRewards = PushOnLane<IPushTournamentPlayerRewardsUseCase>(
        lane, _inner->GetPushTournamentPlayerRewardsUseCaseProvider(), "tournament rewards",
        [](const PushTournamentPlayerRewardsUseCaseArgs& args) {
            // Same shape of key as for the results; the kind "tournament rewards" keeps the two
            // apart when user and option are equal.
            return args.UserId + "\n" + Flag(args.InvalidateReceivedAt);
        });
}

}  // namespace Korvashane::Vesk::Sync
