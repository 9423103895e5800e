/*
 * Replaces the inner tournaments module behind the same interface and splits its use cases in two
 * groups. Those with a provider member of their own were wrapped for the lane in the constructor,
 * and their getters return that member. The others are fetched from the inner module at each call
 * and never touch the lane. A use case added to the interface has to be put in one of the groups:
 * passed on to the inner module, its cloud work would run beside the lane's jobs.
 */
#pragma once
// The tournaments' use cases with their cloud work on the device's lane: the statistics,
// results and rewards pushes, every pull, and the registration and the leaderboard (each one
// job: what they pull and create inside runs in it). The local ones run at once.
#include <memory>

#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"

namespace Korvashane::Vesk::Sync {

class LaneTournamentsDomainModule final : public Domain::Tournaments::DI::ITournamentsDomainModule {
public:
    // Throws ArgumentNullException if either pointer is null. The lane is shared, so the jobs of
    // this module take turns with those of the other modules that were given the same one.
    LaneTournamentsDomainModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                                std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> inner);

    // Shortens the return types below; it is the inner module's own provider type, which lets a
    // wrapped and an unwrapped provider be returned alike.
    template <typename T>
    using UseCaseProvider = Domain::Tournaments::DI::UseCaseProvider<T>;

    UseCaseProvider<Domain::Tournaments::IPullTournamentScheduleUseCase>
    GetPullTournamentScheduleUseCaseProvider() override {
        return _pullSchedule;
    }
    // The leaderboard is a read by its name but goes on the lane like the pulls, so a caller may
    // have to wait for jobs ahead of it.
    UseCaseProvider<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase>
    GetGetTournamentLeaderboardPlayersUseCaseProvider() override {
        return _getLeaderboard;
    }
    UseCaseProvider<Domain::Tournaments::IPullLastTournamentSeasonUseCase>
    GetPullLastTournamentSeasonUseCaseProvider() override {
        return _pullLastSeason;
    }
    UseCaseProvider<Domain::Tournaments::IPullTournamentSeasonUseCase>
    GetPullTournamentSeasonUseCaseProvider() override {
        return _pullSeason;
    }
    // Not joined with another registration: two calls give two jobs, in turn.
    UseCaseProvider<Domain::Tournaments::IRegisterPlayerInTournamentUseCase>
    GetRegisterPlayerInTournamentUseCaseProvider() override {
        return _register;
    }
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerProfileUseCase>
    GetPullTournamentPlayerProfileUseCaseProvider() override {
        return _pullProfile;
    }
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerResultsUseCase>
    GetPullTournamentPlayerResultsUseCaseProvider() override {
        return _pullResults;
    }
    // Passed on unwrapped, so applying a game's statistics does not wait behind cloud work;
    // sending them is the separate push below.
    UseCaseProvider<Domain::Tournaments::IApplyTournamentGameStatisticsUseCase>
    GetApplyTournamentGameStatisticsUseCaseProvider() override {
        return _inner->GetApplyTournamentGameStatisticsUseCaseProvider();
    }
    // Works per season, not per user: the arguments name the user, the tournament and the season,
    // and a caller with three seasons waiting has to execute it three times.
    UseCaseProvider<Domain::Tournaments::IPushTournamentSeasonStatisticsUseCase>
    GetPushTournamentSeasonStatisticsUseCaseProvider() override {
        return _pushStatistics;
    }
    // Two pushes for one user are the same push only if their InvalidateCreatedAt also agrees.
    UseCaseProvider<Domain::Tournaments::IPushTournamentPlayerResultsUseCase>
    GetPushTournamentPlayerResultsUseCaseProvider() override {
        return _pushResults;
    }
    // Saving is kept apart from pushing: this one comes straight from the inner module, the push
    // goes by the lane.
    UseCaseProvider<Domain::Tournaments::ISaveTournamentPlayerResultsUseCase>
    GetSaveTournamentPlayerResultsUseCaseProvider() override {
        return _inner->GetSaveTournamentPlayerResultsUseCaseProvider();
    }
    UseCaseProvider<Domain::Tournaments::IAddTestPlayersToTournamentUseCase>
    GetAddTestPlayersToTournamentUseCaseProvider() override {
        return _inner->GetAddTestPlayersToTournamentUseCaseProvider();
    }
    UseCaseProvider<Domain::Tournaments::ISaveTournamentPlayerRewardsUseCase>
    GetSaveTournamentPlayerRewardsUseCaseProvider() override {
        return _inner->GetSaveTournamentPlayerRewardsUseCaseProvider();
    }
    // Told apart by user and InvalidateReceivedAt, in the same way as the results push.
    UseCaseProvider<Domain::Tournaments::IPushTournamentPlayerRewardsUseCase>
    GetPushTournamentPlayerRewardsUseCaseProvider() override {
        return _pushRewards;
    }
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase>
    GetPullTournamentPlayerRewardsUseCaseProvider() override {
        return _pullRewards;
    }

    // Marking is local: nothing of it waits for the lane.
    UseCaseProvider<Domain::IMarkUserRecordsDirtyUseCase> GetMarkTournamentsRecordsDirtyUseCaseProvider() override {
        return _inner->GetMarkTournamentsRecordsDirtyUseCaseProvider();
    }

private:
    // Kept for the whole life of the module because the unwrapped getters call it each time. The
    // providers below are set once in the constructor and not changed afterwards.
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> _inner;
    UseCaseProvider<Domain::Tournaments::IPullTournamentScheduleUseCase> _pullSchedule;
    UseCaseProvider<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase> _getLeaderboard;
    UseCaseProvider<Domain::Tournaments::IPullLastTournamentSeasonUseCase> _pullLastSeason;
    UseCaseProvider<Domain::Tournaments::IPullTournamentSeasonUseCase> _pullSeason;
    UseCaseProvider<Domain::Tournaments::IRegisterPlayerInTournamentUseCase> _register;
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerProfileUseCase> _pullProfile;
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerResultsUseCase> _pullResults;
    UseCaseProvider<Domain::Tournaments::IPushTournamentSeasonStatisticsUseCase> _pushStatistics;
    UseCaseProvider<Domain::Tournaments::IPushTournamentPlayerResultsUseCase> _pushResults;
    UseCaseProvider<Domain::Tournaments::IPushTournamentPlayerRewardsUseCase> _pushRewards;
    UseCaseProvider<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase> _pullRewards;
};

}  // namespace Korvashane::Vesk::Sync
