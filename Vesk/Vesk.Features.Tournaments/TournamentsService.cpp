/*
 * Builds the tournaments service the same way the results handler is built: each argument is moved
 * into its field, then a single condition rejects the whole object if any field is null. The
 * results handler is itself one of the arguments, so it has to be constructed, and to have passed
 * its own null test, before this constructor can succeed. Nothing is pulled, pushed or scheduled
 * here, so making the service has no effect beyond holding references.
 */
#include "Vesk/Vesk.Features.Tournaments/TournamentsService.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Tournaments {

// The by-value parameters let a caller give up its own reference with a move or keep it with a
// copy; either way the initialisers below only transfer what arrived. Each initialiser reads its
// own parameter and no other field, so no field depends on another being ready. Keep the list in
// the header's field order all the same, because that is the order in which it runs and compilers
// can warn when the two differ. After this list the parameters are empty, so code in the body has
// to use the underscored fields.
TournamentsService::TournamentsService(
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
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersProfilesRepository> localTournamentsPlayersProfilesRepository,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localTournamentsPlayersResultsRepository,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRewardsRepository> localTournamentsPlayersRewardsRepository,
    std::shared_ptr<Data::Tournaments::ITournamentsPlayersResultRewardsRepository> tournamentsPlayersResultRewardsRepository,
    std::shared_ptr<ITournamentPlayerResultsHandler> tournamentPlayerResultsHandler)
    : _clientGateway(std::move(clientGateway)),
      _pullTournamentScheduleUseCase(std::move(pullTournamentScheduleUseCase)),
      _registerPlayerInTournamentUseCase(std::move(registerPlayerInTournamentUseCase)),
      _applyTournamentGameStatisticsUseCase(std::move(applyTournamentGameStatisticsUseCase)),
      _getTournamentLeaderboardPlayersUseCase(std::move(getTournamentLeaderboardPlayersUseCase)),
      _pullLastTournamentSeasonUseCase(std::move(pullLastTournamentSeasonUseCase)),
      _pushTournamentSeasonStatisticsUseCase(std::move(pushTournamentSeasonStatisticsUseCase)),
      _pullTournamentPlayerProfileUseCase(std::move(pullTournamentPlayerProfileUseCase)),
      _pullTournamentPlayerResultsUseCase(std::move(pullTournamentPlayerResultsUseCase)),
      _saveTournamentPlayerResultsUseCase(std::move(saveTournamentPlayerResultsUseCase)),
      _pushTournamentPlayerResultsUseCase(std::move(pushTournamentPlayerResultsUseCase)),
      _addTestPlayersToTournamentUseCase(std::move(addTestPlayersToTournamentUseCase)),
      _pullTournamentPlayerRewardsUseCase(std::move(pullTournamentPlayerRewardsUseCase)),
      _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
      _tournamentsRepository(std::move(tournamentsRepository)),
      _tournamentsRewardsRepository(std::move(tournamentsRewardsRepository)),
      _tournamentsSeasonsRepository(std::move(tournamentsSeasonsRepository)),
      _localTournamentsPlayersProfilesRepository(std::move(localTournamentsPlayersProfilesRepository)),
      _localTournamentsPlayersResultsRepository(std::move(localTournamentsPlayersResultsRepository)),
      _localTournamentsPlayersRewardsRepository(std::move(localTournamentsPlayersRewardsRepository)),
      _tournamentsPlayersResultRewardsRepository(std::move(tournamentsPlayersResultRewardsRepository)),
      _tournamentPlayerResultsHandler(std::move(tournamentPlayerResultsHandler)) {
    // Covers all twenty-two fields, and a field added without a term here would let a null through
    // until its first use. The handler is tested last: with it as the only null, twenty-one tests
    // pass before the throw. Two nulls give the same exception as one, since evaluation stops at
    // the first and the message is just the class name. The throw leaves no half-built service
    // behind, because the language destroys the finished fields before the exception reaches the
    // caller.
    if (!_clientGateway || !_pullTournamentScheduleUseCase || !_registerPlayerInTournamentUseCase || !_applyTournamentGameStatisticsUseCase || !_getTournamentLeaderboardPlayersUseCase || !_pullLastTournamentSeasonUseCase || !_pushTournamentSeasonStatisticsUseCase || !_pullTournamentPlayerProfileUseCase || !_pullTournamentPlayerResultsUseCase || !_saveTournamentPlayerResultsUseCase || !_pushTournamentPlayerResultsUseCase || !_addTestPlayersToTournamentUseCase || !_pullTournamentPlayerRewardsUseCase || !_gamesPropertiesRepository || !_tournamentsRepository || !_tournamentsRewardsRepository || !_tournamentsSeasonsRepository || !_localTournamentsPlayersProfilesRepository || !_localTournamentsPlayersResultsRepository || !_localTournamentsPlayersRewardsRepository || !_tournamentsPlayersResultRewardsRepository || !_tournamentPlayerResultsHandler)
        throw Platform::ArgumentNullException("TournamentsService");
}

}  // namespace Korvashane::Vesk::Features::Tournaments
