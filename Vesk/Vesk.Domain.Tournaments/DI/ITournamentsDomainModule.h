/*
 * Declares the factory surface of the tournaments domain: callers ask the module for a provider
 * and the provider for a use case, and see interfaces rather than concrete classes. The steps that
 * save a pulled profile and create the remote one have no getter here; they are wired inside the
 * module and reached through the use cases built on them.
 */
#pragma once
// Every provider makes a new use case on each request, over the single stores of the data
// modules.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Domain.Tournaments/IAddTestPlayersToTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IApplyTournamentGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IGetTournamentLeaderboardPlayersUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullLastTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentScheduleUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentSeasonStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IRegisterPlayerInTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments::DI {

// The provided value is itself a shared_ptr, so the caller shares ownership of the use case and
// can keep it after letting go of the provider.
template <typename T>
using UseCaseProvider = std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>;

class ITournamentsDomainModule {
public:
    virtual ~ITournamentsDomainModule() = default;
    virtual UseCaseProvider<IPullTournamentScheduleUseCase> GetPullTournamentScheduleUseCaseProvider() = 0;
    // The first Get belongs to the accessor and the second to the use case's own name.
    virtual UseCaseProvider<IGetTournamentLeaderboardPlayersUseCase>
    GetGetTournamentLeaderboardPlayersUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullLastTournamentSeasonUseCase> GetPullLastTournamentSeasonUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullTournamentSeasonUseCase> GetPullTournamentSeasonUseCaseProvider() = 0;
    // One request here also builds the pulls and the remote profile creation that registration is
    // given.
    virtual UseCaseProvider<IRegisterPlayerInTournamentUseCase> GetRegisterPlayerInTournamentUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullTournamentPlayerProfileUseCase> GetPullTournamentPlayerProfileUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullTournamentPlayerResultsUseCase> GetPullTournamentPlayerResultsUseCaseProvider() = 0;
    // Works on local stores only and throws for a user without a player row in the season, so
    // registration or a profile pull has to come first.
    virtual UseCaseProvider<IApplyTournamentGameStatisticsUseCase>
    GetApplyTournamentGameStatisticsUseCaseProvider() = 0;
    // Applied statistics are stored dirty and do not leave the device by themselves; this use case
    // is the one given both the local and the remote statistics repositories.
    virtual UseCaseProvider<IPushTournamentSeasonStatisticsUseCase>
    GetPushTournamentSeasonStatisticsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushTournamentPlayerResultsUseCase> GetPushTournamentPlayerResultsUseCaseProvider() = 0;
    virtual UseCaseProvider<ISaveTournamentPlayerResultsUseCase> GetSaveTournamentPlayerResultsUseCaseProvider() = 0;
    virtual UseCaseProvider<IAddTestPlayersToTournamentUseCase> GetAddTestPlayersToTournamentUseCaseProvider() = 0;
    virtual UseCaseProvider<ISaveTournamentPlayerRewardsUseCase> GetSaveTournamentPlayerRewardsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPushTournamentPlayerRewardsUseCase> GetPushTournamentPlayerRewardsUseCaseProvider() = 0;
    virtual UseCaseProvider<IPullTournamentPlayerRewardsUseCase> GetPullTournamentPlayerRewardsUseCaseProvider() = 0;
    // Marks the user's player rows, statistics, results and rewards of every season to be pushed.
    virtual UseCaseProvider<IMarkUserRecordsDirtyUseCase> GetMarkTournamentsRecordsDirtyUseCaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments::DI
