/*
 * Wires the tournaments feature from the data and domain modules handed to its constructor. The
 * class has no field for a module, so anything that making the service needs later has to be held
 * through the provider.
 */
#pragma once
// Holds a single-instance provider of the tournaments service (with its results handler);
// nothing asks it for one yet, so the service is never made.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/ILocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/ILocalTournamentsDataModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Tournaments/DI/ITournamentsDomainModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Domain.Wallets/DI/IWalletsDomainModule.h"
#include "Vesk/Vesk.Features.Tournaments/DI/ITournamentsFeatureModule.h"
#include "Vesk/Vesk.Features.Tournaments/ITournamentsService.h"

namespace Korvashane::Vesk::Features::Tournaments::DI {

// Final, and used through ITournamentsFeatureModule; the state it declares is one provider
// pointer.
class TournamentsFeatureModule final : public ITournamentsFeatureModule {
public:
    // Takes its modules by value, so the call hands over a counted reference to each. The wallets,
    // inventory and users domain modules match interfaces that TournamentPlayerResultsHandler
    // takes and TournamentsService does not.
    TournamentsFeatureModule(
        std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
        std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
        std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule> localInventoryDataModule,
        std::shared_ptr<Data::Tournaments::Local::DI::ILocalTournamentsDataModule> localTournamentsDataModule,
        std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule,
        std::shared_ptr<Domain::Wallets::DI::IWalletsDomainModule> walletsDomainModule,
        std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
        std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule);

private:
    // The provider's product is itself a shared pointer to the interface, which keeps the concrete
    // service type out of this header.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ITournamentsService>>> _tournamentsServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Tournaments::DI
