/*
 * Builds the results handler by moving its collaborators into fields and then refusing to exist if
 * one of them is null. The work is all in the constructor: parameters are emptied into members
 * first, and one combined test follows. Code added to this class can therefore use its fields
 * without testing them again, as long as new dependencies are added to that test too.
 */
#include "Vesk/Vesk.Features.Tournaments/TournamentPlayerResultsHandler.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Features::Tournaments {

// Parameters come by value and are moved on, so storing a collaborator costs no extra reference
// count change. If a caller passes a pointer whose use count is 1, the parameter makes it 2 and
// the move leaves it at 2. The initialisers follow the field order in the header, which is the
// order C++ runs them in whatever is written here. A new dependency needs a parameter in both
// files, a field, an initialiser and a term in the null test.
TournamentPlayerResultsHandler::TournamentPlayerResultsHandler(
    std::shared_ptr<Data::Client::IClientGateway> clientGateway,
    std::shared_ptr<Domain::Wallets::IEditBalanceUseCase> editBalanceUseCase,
    std::shared_ptr<Domain::Inventory::IPushInventoryUseCase> pushInventoryUseCase,
    std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> pushUserWalletsUseCase,
    std::shared_ptr<Domain::Tournaments::IPullTournamentSeasonUseCase> pullTournamentSeasonUseCase,
    std::shared_ptr<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase> getTournamentLeaderboardPlayersUseCase,
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerResultsUseCase> pullTournamentPlayerResultsUseCase,
    std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerResultsUseCase> saveTournamentPlayerResultsUseCase,
    std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerResultsUseCase> pushTournamentPlayerResultsUseCase,
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase> pullTournamentPlayerRewardsUseCase,
    std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerRewardsUseCase> saveTournamentPlayerRewardsUseCase,
    std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerRewardsUseCase> pushTournamentPlayerRewardsUseCase,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> localInventoryItemsRepository,
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> tournamentsSeasonsRepository,
    std::shared_ptr<Data::Tournaments::ITournamentsLeaderboardsRepository> tournamentsLeaderboardsRepository,
    std::shared_ptr<Data::Tournaments::ITournamentsRewardsRepository> tournamentsRewardsRepository,
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localTournamentsPlayersResultsRepository)
    : _clientGateway(std::move(clientGateway)),
      _editBalanceUseCase(std::move(editBalanceUseCase)),
      _pushInventoryUseCase(std::move(pushInventoryUseCase)),
      _pushUserWalletsUseCase(std::move(pushUserWalletsUseCase)),
      _pullTournamentSeasonUseCase(std::move(pullTournamentSeasonUseCase)),
      _getTournamentLeaderboardPlayersUseCase(std::move(getTournamentLeaderboardPlayersUseCase)),
      _pullTournamentPlayerResultsUseCase(std::move(pullTournamentPlayerResultsUseCase)),
      _saveTournamentPlayerResultsUseCase(std::move(saveTournamentPlayerResultsUseCase)),
      _pushTournamentPlayerResultsUseCase(std::move(pushTournamentPlayerResultsUseCase)),
      _pullTournamentPlayerRewardsUseCase(std::move(pullTournamentPlayerRewardsUseCase)),
      _saveTournamentPlayerRewardsUseCase(std::move(saveTournamentPlayerRewardsUseCase)),
      _pushTournamentPlayerRewardsUseCase(std::move(pushTournamentPlayerRewardsUseCase)),
      _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
      _localInventoryItemsRepository(std::move(localInventoryItemsRepository)),
      _tournamentsSeasonsRepository(std::move(tournamentsSeasonsRepository)),
      _tournamentsLeaderboardsRepository(std::move(tournamentsLeaderboardsRepository)),
      _tournamentsRewardsRepository(std::move(tournamentsRewardsRepository)),
      _localTournamentsPlayersResultsRepository(std::move(localTournamentsPlayersResultsRepository)) {
    // Tests the fields and not the parameters, because a moved-from shared_ptr is empty and
    // testing it would throw every time. The chain stops at the first null: with only the
    // save-rewards use case missing, ten tests pass and the eleventh throws. The exception carries
    // the class name, so it does not tell which argument was null. On a throw the fields already
    // built are destroyed and their references released.
    if (!_clientGateway || !_editBalanceUseCase || !_pushInventoryUseCase || !_pushUserWalletsUseCase || !_pullTournamentSeasonUseCase || !_getTournamentLeaderboardPlayersUseCase || !_pullTournamentPlayerResultsUseCase || !_saveTournamentPlayerResultsUseCase || !_pushTournamentPlayerResultsUseCase || !_pullTournamentPlayerRewardsUseCase || !_saveTournamentPlayerRewardsUseCase || !_pushTournamentPlayerRewardsUseCase || !_gamesPropertiesRepository || !_localInventoryItemsRepository || !_tournamentsSeasonsRepository || !_tournamentsLeaderboardsRepository || !_tournamentsRewardsRepository || !_localTournamentsPlayersResultsRepository)
        throw Platform::ArgumentNullException("TournamentPlayerResultsHandler");
}

}  // namespace Korvashane::Vesk::Features::Tournaments
