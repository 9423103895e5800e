/*
 * Declares the tournaments service as a holder of the gateway, use cases, repositories and results
 * handler that tournament play needs. Dependencies come in once through the constructor and stay
 * private, with no accessor or setter. The settling side is split off: balance, inventory and
 * wallet collaborators belong to the handler, and the service knows it through
 * ITournamentPlayerResultsHandler alone. Both classes share ten dependency types, so they may well
 * be given the same instances, and neither can assume that it is the sole user of one.
 */
#pragma once
// Holds what the tournaments feature needs; nothing asks the service for anything yet.
#include <chrono>
#include <memory>

#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsPlayersResultRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersProfilesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRewardsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IAddTestPlayersToTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IApplyTournamentGameStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IGetTournamentLeaderboardPlayersUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullLastTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentScheduleUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentSeasonStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IRegisterPlayerInTournamentUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Features.Tournaments/ITournamentPlayerResultsHandler.h"
#include "Vesk/Vesk.Features.Tournaments/ITournamentsService.h"

namespace Korvashane::Vesk::Features::Tournaments {

// Final, and deleted correctly through ITournamentsService because that base has a virtual
// destructor. The constant below is given in minutes and stored in seconds, so its count is 600.
// The conversion is implicit because going to a finer unit loses nothing; a value in milliseconds
// would not convert this way and would need a duration_cast. Being static and constexpr, it can be
// read without a service instance, and no timer is started by declaring it.
class TournamentsService final : public ITournamentsService {
public:
    // How often season results would be processed.
    static constexpr std::chrono::seconds ProcessTournamentPlayerResultsTimerDuration{std::chrono::minutes(10)};

    // All twenty-two arguments are required, and a null among them ends in ArgumentNullException.
    // The last one is the results handler, which must be built first from its own list of
    // collaborators. No two parameters have the same type, so arguments in the wrong order are
    // normally caught at compile time. The declaration must match the definition in number, order
    // and type, while parameter names may differ without effect.
    TournamentsService(
        std::shared_ptr<Data::Client::IClientGateway> clientGateway,
        std::shared_ptr<Domain::Tournaments::IPullTournamentScheduleUseCase> pullTournamentScheduleUseCase,
        std::shared_ptr<Domain::Tournaments::IRegisterPlayerInTournamentUseCase> registerPlayerInTournamentUseCase,
        std::shared_ptr<Domain::Tournaments::IApplyTournamentGameStatisticsUseCase> applyTournamentGameStatisticsUseCase,
        std::shared_ptr<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase> getTournamentLeaderboardPlayersUseCase,
        std::shared_ptr<Domain::Tournaments::IPullLastTournamentSeasonUseCase> pullLastTournamentSeasonUseCase,
        std::shared_ptr<Domain::Tournaments::IPushTournamentSeasonStatisticsUseCase> pushTournamentSeasonStatisticsUseCase,
        std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerProfileUseCase> pullTournamentPlayerProfileUseCase,
        std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerResultsUseCase> pullTournamentPlayerResultsUseCase,
        std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerResultsUseCase> saveTournamentPlayerResultsUseCase,
        std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerResultsUseCase> pushTournamentPlayerResultsUseCase,
        std::shared_ptr<Domain::Tournaments::IAddTestPlayersToTournamentUseCase> addTestPlayersToTournamentUseCase,
        std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase> pullTournamentPlayerRewardsUseCase,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
        std::shared_ptr<Data::Tournaments::ITournamentsRepository> tournamentsRepository,
        std::shared_ptr<Data::Tournaments::ITournamentsRewardsRepository> tournamentsRewardsRepository,
        std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> tournamentsSeasonsRepository,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository>
            localTournamentsPlayersProfilesRepository,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository>
            localTournamentsPlayersResultsRepository,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository>
            localTournamentsPlayersRewardsRepository,
        std::shared_ptr<Data::Tournaments::ITournamentsPlayersResultRewardsRepository>
            tournamentsPlayersResultRewardsRepository,
        std::shared_ptr<ITournamentPlayerResultsHandler> tournamentPlayerResultsHandler);

private:
    // This and the fields after it are set once by the constructor, are not null afterwards, and
    // share ownership with whoever else holds the same object.
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    // The schedule, registration and game statistics use cases are held here and not by the
    // handler: they concern play, not settlement.
    std::shared_ptr<Domain::Tournaments::IPullTournamentScheduleUseCase> _pullTournamentScheduleUseCase;
    std::shared_ptr<Domain::Tournaments::IRegisterPlayerInTournamentUseCase> _registerPlayerInTournamentUseCase;
    std::shared_ptr<Domain::Tournaments::IApplyTournamentGameStatisticsUseCase> _applyTournamentGameStatisticsUseCase;
    // Also taken by the handler, as are the three results use cases further down.
    std::shared_ptr<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase> _getTournamentLeaderboardPlayersUseCase;
    // Works with the last season by its type, where the handler takes the plain season use case
    // instead; the two interfaces are not interchangeable.
    std::shared_ptr<Domain::Tournaments::IPullLastTournamentSeasonUseCase> _pullLastTournamentSeasonUseCase;
    std::shared_ptr<Domain::Tournaments::IPushTournamentSeasonStatisticsUseCase> _pushTournamentSeasonStatisticsUseCase;
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerProfileUseCase> _pullTournamentPlayerProfileUseCase;
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerResultsUseCase> _pullTournamentPlayerResultsUseCase;
    std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerResultsUseCase> _saveTournamentPlayerResultsUseCase;
    std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerResultsUseCase> _pushTournamentPlayerResultsUseCase;
    // Required like the others, even though its type speaks of test players: the constructor makes
    // no exception for it, so a build of the service without it throws.
    std::shared_ptr<Domain::Tournaments::IAddTestPlayersToTournamentUseCase> _addTestPlayersToTournamentUseCase;
    // The service takes no save or push counterpart for rewards; those two are among the handler's
    // dependencies.
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase> _pullTournamentPlayerRewardsUseCase;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    std::shared_ptr<Data::Tournaments::ITournamentsRepository> _tournamentsRepository;
    std::shared_ptr<Data::Tournaments::ITournamentsRewardsRepository> _tournamentsRewardsRepository;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> _tournamentsSeasonsRepository;
    // Of the three local player repositories from here on, the results one is also taken by the
    // handler, while profiles and rewards are held by the service alone.
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository>
        _localTournamentsPlayersProfilesRepository;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository>
        _localTournamentsPlayersResultsRepository;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository>
        _localTournamentsPlayersRewardsRepository;
    // A different type from ITournamentsRewardsRepository above, despite the similar name, so the
    // two need separate arguments.
    std::shared_ptr<Data::Tournaments::ITournamentsPlayersResultRewardsRepository>
        _tournamentsPlayersResultRewardsRepository;
    // Declared last, so it is the first reference released when the service is destroyed, before
    // the collaborators it may share with the service. The handler itself lives on if something
    // else still holds it.
    std::shared_ptr<ITournamentPlayerResultsHandler> _tournamentPlayerResultsHandler;
};

}  // namespace Korvashane::Vesk::Features::Tournaments
