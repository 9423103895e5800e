/*
 * Gathers the tournament use cases of the domain layer behind one module object, so callers ask it
 * for a provider and do not build a use case themselves. The constructor takes the database,
 * client, users, games and tournaments modules, and the private fields hold one provider for each
 * use case. A getter does no work beyond returning a copy of its field. Two of the providers have
 * no getter and stay internal to the module.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/ILocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/IRemoteTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/ICreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveRemoteTournamentPlayerProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments::DI {

// The provider fields are the module's whole state and no getter changes them, so asking twice for
// the same use case gives copies of the same provider. A new public use case needs a field here
// and a getter that overrides one in the interface.
class TournamentsDomainModule final : public ITournamentsDomainModule {
public:
    // The modules come in as shared pointers by value, so the caller keeps its own references. The
    // plain localDataModule and remoteDataModule are the tournaments ones; the users and games
    // modules carry their subject in the name.
    TournamentsDomainModule(std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
                            std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
                            std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
                            std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
                            std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
                            std::shared_ptr<Data::Tournaments::Local::DI::ILocalTournamentsDataModule> localDataModule,
                            std::shared_ptr<Data::Tournaments::Remote::DI::IRemoteTournamentsDataModule> remoteDataModule);

    UseCaseProvider<IPullTournamentScheduleUseCase> GetPullTournamentScheduleUseCaseProvider() override {
        return _pullSchedule;
    }
    // The doubled Get is the getter prefix followed by the use case's own name, the same pattern
    // as the getters around it.
    UseCaseProvider<IGetTournamentLeaderboardPlayersUseCase> GetGetTournamentLeaderboardPlayersUseCaseProvider() override {
        return _getLeaderboardPlayers;
    }
    UseCaseProvider<IPullLastTournamentSeasonUseCase> GetPullLastTournamentSeasonUseCaseProvider() override {
        return _pullLastSeason;
    }
    UseCaseProvider<IPullTournamentSeasonUseCase> GetPullTournamentSeasonUseCaseProvider() override {
        return _pullSeason;
    }
    UseCaseProvider<IRegisterPlayerInTournamentUseCase> GetRegisterPlayerInTournamentUseCaseProvider() override {
        return _registerPlayer;
    }
    UseCaseProvider<IPullTournamentPlayerProfileUseCase> GetPullTournamentPlayerProfileUseCaseProvider() override {
        return _pullProfile;
    }
    UseCaseProvider<IPullTournamentPlayerResultsUseCase> GetPullTournamentPlayerResultsUseCaseProvider() override {
        return _pullResults;
    }
    // This command answers a plain integer and not a task, like the two that save results and
    // rewards, so there is nothing to await.
    UseCaseProvider<IApplyTournamentGameStatisticsUseCase> GetApplyTournamentGameStatisticsUseCaseProvider() override {
        return _applyStatistics;
    }
    // Having nothing to send counts as success for this push, while the results and rewards pushes
    // answer false then, so callers cannot read the three answers alike.
    UseCaseProvider<IPushTournamentSeasonStatisticsUseCase> GetPushTournamentSeasonStatisticsUseCaseProvider() override {
        return _pushStatistics;
    }
    UseCaseProvider<IPushTournamentPlayerResultsUseCase> GetPushTournamentPlayerResultsUseCaseProvider() override {
        return _pushResults;
    }
    UseCaseProvider<ISaveTournamentPlayerResultsUseCase> GetSaveTournamentPlayerResultsUseCaseProvider() override {
        return _saveResults;
    }
    UseCaseProvider<IAddTestPlayersToTournamentUseCase> GetAddTestPlayersToTournamentUseCaseProvider() override {
        return _addTestPlayers;
    }
    UseCaseProvider<ISaveTournamentPlayerRewardsUseCase> GetSaveTournamentPlayerRewardsUseCaseProvider() override {
        return _saveRewards;
    }
    UseCaseProvider<IPushTournamentPlayerRewardsUseCase> GetPushTournamentPlayerRewardsUseCaseProvider() override {
        return _pushRewards;
    }
    UseCaseProvider<IPullTournamentPlayerRewardsUseCase> GetPullTournamentPlayerRewardsUseCaseProvider() override {
        return _pullRewards;
    }
    // The getter name and the provided type differ here: the interface speaks of tournaments
    // records, the use case type of user records.
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkTournamentsRecordsDirtyUseCaseProvider() override {
        return _markDirty;
    }

private:
    UseCaseProvider<IPullTournamentScheduleUseCase> _pullSchedule;
    // C++ initialises fields in the order they are declared. This one comes before _pullSeason,
    // _pullProfile and _saveRemoteProfile, whose use case types the leaderboard use case takes as
    // collaborators, so its initialiser must not copy those fields.
    UseCaseProvider<IGetTournamentLeaderboardPlayersUseCase> _getLeaderboardPlayers;
    UseCaseProvider<IPullLastTournamentSeasonUseCase> _pullLastSeason;
    UseCaseProvider<IPullTournamentSeasonUseCase> _pullSeason;
    UseCaseProvider<IPullTournamentPlayerProfileUseCase> _pullProfile;
    // Internal, with no getter. It writes from the device to the cloud, the opposite direction to
    // _saveRemoteProfile.
    UseCaseProvider<ICreateRemoteTournamentPlayerProfileUseCase> _createRemoteProfile;
    UseCaseProvider<IPullTournamentPlayerResultsUseCase> _pullResults;
    UseCaseProvider<IRegisterPlayerInTournamentUseCase> _registerPlayer;
    UseCaseProvider<IApplyTournamentGameStatisticsUseCase> _applyStatistics;
    UseCaseProvider<IPushTournamentSeasonStatisticsUseCase> _pushStatistics;
    // Internal, with no getter. The leaderboard use case takes this type to store the pulled
    // profiles of a group.
    UseCaseProvider<ISaveRemoteTournamentPlayerProfileUseCase> _saveRemoteProfile;
    UseCaseProvider<IPushTournamentPlayerResultsUseCase> _pushResults;
    UseCaseProvider<ISaveTournamentPlayerResultsUseCase> _saveResults;
    UseCaseProvider<IAddTestPlayersToTournamentUseCase> _addTestPlayers;
    UseCaseProvider<ISaveTournamentPlayerRewardsUseCase> _saveRewards;
    UseCaseProvider<IPushTournamentPlayerRewardsUseCase> _pushRewards;
    UseCaseProvider<IPullTournamentPlayerRewardsUseCase> _pullRewards;
    UseCaseProvider<IMarkUserRecordsDirtyUseCase> _markDirty;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments::DI
