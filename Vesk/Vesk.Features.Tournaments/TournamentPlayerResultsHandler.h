/*
 * Declares the handler that keeps the wallets, inventory, users and tournaments collaborators for
 * settling results. They arrive together through the constructor, which is the one way to fill the
 * private fields, and no setter replaces them later. Ten of the eighteen interface types are also
 * taken by TournamentsService, which holds a handler like this one behind its interface, so a
 * change to one of those types touches both classes.
 */
#pragma once
// Holds what settling season results needs; nothing calls it yet.
#include <memory>

#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsLeaderboardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsRewardsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/ITournamentsSeasonsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Domain.Inventory/IPushInventoryUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IGetTournamentLeaderboardPlayersUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPullTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"
#include "Vesk/Vesk.Domain.Wallets/IEditBalanceUseCase.h"
#include "Vesk/Vesk.Features.Tournaments/ITournamentPlayerResultsHandler.h"

namespace Korvashane::Vesk::Features::Tournaments {

// Final, and meant to be held as ITournamentPlayerResultsHandler, whose virtual destructor makes
// deletion through the interface release the fields below. The interface adds no operation, so a
// holder of that pointer can keep the handler alive but can't ask it for work.
class TournamentPlayerResultsHandler final : public ITournamentPlayerResultsHandler {
public:
    // All eighteen arguments are required; a null one makes the constructor throw
    // ArgumentNullException. The parameters have eighteen different interface types, so swapping
    // two arguments does not compile unless one type converts to the other. Keep the parameter
    // order the same as in the definition, since the types alone identify the constructor.
    TournamentPlayerResultsHandler(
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
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository>
            localTournamentsPlayersResultsRepository);

private:
    // Shared ownership, here and in the fields below, keeps each collaborator alive at least as
    // long as the handler. None of them is null once the constructor has returned.
    std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    // Balance editing, the inventory push and the wallets push come from three different domains,
    // which is why the handler depends on more than the tournaments one.
    std::shared_ptr<Domain::Wallets::IEditBalanceUseCase> _editBalanceUseCase;
    std::shared_ptr<Domain::Inventory::IPushInventoryUseCase> _pushInventoryUseCase;
    std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> _pushUserWalletsUseCase;
    // Not the same type as the season use case in TournamentsService, which takes
    // IPullLastTournamentSeasonUseCase.
    std::shared_ptr<Domain::Tournaments::IPullTournamentSeasonUseCase> _pullTournamentSeasonUseCase;
    std::shared_ptr<Domain::Tournaments::IGetTournamentLeaderboardPlayersUseCase> _getTournamentLeaderboardPlayersUseCase;
    // Pull, save and push of results are separate interfaces, and TournamentsService takes the
    // same three.
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerResultsUseCase> _pullTournamentPlayerResultsUseCase;
    std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerResultsUseCase> _saveTournamentPlayerResultsUseCase;
    std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerResultsUseCase> _pushTournamentPlayerResultsUseCase;
    // Rewards have the same three steps as results, but here the service takes the pull interface
    // alone; save and push of rewards are held by the handler.
    std::shared_ptr<Domain::Tournaments::IPullTournamentPlayerRewardsUseCase> _pullTournamentPlayerRewardsUseCase;
    std::shared_ptr<Domain::Tournaments::ISaveTournamentPlayerRewardsUseCase> _saveTournamentPlayerRewardsUseCase;
    std::shared_ptr<Domain::Tournaments::IPushTournamentPlayerRewardsUseCase> _pushTournamentPlayerRewardsUseCase;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> _localInventoryItemsRepository;
    std::shared_ptr<Data::Tournaments::ITournamentsSeasonsRepository> _tournamentsSeasonsRepository;
    // Held here and not by the service, which reaches leaderboards through the players use case
    // that both classes take.
    std::shared_ptr<Data::Tournaments::ITournamentsLeaderboardsRepository> _tournamentsLeaderboardsRepository;
    std::shared_ptr<Data::Tournaments::ITournamentsRewardsRepository> _tournamentsRewardsRepository;
    // Declared last, so it is initialised last and its reference is the first to be released on
    // destruction.
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository>
        _localTournamentsPlayersResultsRepository;
};

}  // namespace Korvashane::Vesk::Features::Tournaments
