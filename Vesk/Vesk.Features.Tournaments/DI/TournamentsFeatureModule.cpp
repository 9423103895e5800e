/*
 * Wires the tournaments service together from eight modules. The constructor checks the modules
 * and stores a provider around a factory; the use cases, repositories and the client gateway are
 * requested from their providers only when that factory runs. The factory first builds the player
 * results handler and then the service that receives it. The captured modules are the only state
 * the factory needs.
 */
#include "Vesk/Vesk.Features.Tournaments/DI/TournamentsFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Tournaments/TournamentPlayerResultsHandler.h"
#include "Vesk/Vesk.Features.Tournaments/TournamentsService.h"

namespace Korvashane::Vesk::Features::Tournaments::DI {

namespace {
// Asks a provider for its object, which keeps the long argument lists below readable. T is
// deduced, so the argument must be exactly a shared pointer to IProvider<std::shared_ptr<T>>; a
// pointer to a derived provider class would not match. The provider is dereferenced without a null
// check.
template <typename T>
auto From(const std::shared_ptr<Core::IProvider<std::shared_ptr<T>>>& provider) {
    return provider->Provide();
}
}  // namespace

TournamentsFeatureModule::TournamentsFeatureModule(
    std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
    std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule> localInventoryDataModule,
    std::shared_ptr<Data::Tournaments::Local::DI::ILocalTournamentsDataModule> localTournamentsDataModule,
    std::shared_ptr<Domain::Tournaments::DI::ITournamentsDomainModule> tournamentsDomainModule,
    std::shared_ptr<Domain::Wallets::DI::IWalletsDomainModule> walletsDomainModule,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule,
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule) {
    // One check covers all eight modules, so the exception names this class and not the missing
    // module. It has to happen here, since the factory calls into the modules later without
    // testing them.
    if (!clientDataModule || !localGamesDataModule || !localInventoryDataModule || !localTournamentsDataModule ||
        !tournamentsDomainModule || !walletsDomainModule || !inventoryDomainModule || !usersDomainModule)
        throw Platform::ArgumentNullException("TournamentsFeatureModule");
    using Service = std::shared_ptr<ITournamentsService>;
    // Short names for the capture list. Each is another shared owner of its module, and "local"
    // means the tournaments data module, not the games or inventory one.
    auto client = clientDataModule;
    auto games = localGamesDataModule;
    auto inventory = localInventoryDataModule;
    auto local = localTournamentsDataModule;
    auto domain = tournamentsDomainModule;
    auto wallets = walletsDomainModule;
    auto inventoryDomain = inventoryDomainModule;
    auto users = usersDomainModule;
    // Nothing is requested from the modules at this point; the provider only receives the recipe.
    // Capturing by value matters because the constructor's parameters are gone by the time the
    // factory runs, and the copies keep the modules alive until then.
    _tournamentsServiceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(std::make_shared<
                                                                                          Core::Factory<Service>>(
        [client, games, inventory, local, domain, wallets, inventoryDomain, users]() -> Service {
            // Built before the service, which takes it as its last argument. C++ leaves the order
            // in which the From calls of one argument list run unspecified, so no provider here
            // may rely on another having been asked first. The wallet balance, inventory and
            // client wallet use cases go only to this handler, as do those that save and push
            // player rewards.
            auto handler = std::make_shared<TournamentPlayerResultsHandler>(
                From(client->GetClientGatewayProvider()), From(wallets->GetEditBalanceUseCaseProvider()),
                From(inventoryDomain->GetPushInventoryUseCaseProvider()),
                From(users->GetPushClientWalletsUseCaseProvider()), From(domain->GetPullTournamentSeasonUseCaseProvider()),
                From(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()),
                From(domain->GetPullTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetSaveTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetPushTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetPullTournamentPlayerRewardsUseCaseProvider()),
                From(domain->GetSaveTournamentPlayerRewardsUseCaseProvider()),
                From(domain->GetPushTournamentPlayerRewardsUseCaseProvider()),
                From(games->GetGamesPropertiesRepositoryProvider()),
                From(inventory->GetLocalInventoryItemsRepositoryProvider()),
                From(local->GetTournamentsSeasonsRepositoryProvider()),
                From(local->GetTournamentsLeaderboardsRepositoryProvider()),
                From(local->GetTournamentsRewardsRepositoryProvider()),
                From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()));
            // Several dependencies, such as the client gateway, the player results use cases and
            // the seasons repository, are requested again from the same providers the handler
            // used. Whether both objects then share one instance is decided by those providers,
            // not here. The schedule, registration and player profile use cases go to the service
            // alone.
            return std::make_shared<TournamentsService>(
                From(client->GetClientGatewayProvider()), From(domain->GetPullTournamentScheduleUseCaseProvider()),
                From(domain->GetRegisterPlayerInTournamentUseCaseProvider()),
                From(domain->GetApplyTournamentGameStatisticsUseCaseProvider()),
                From(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()),
                From(domain->GetPullLastTournamentSeasonUseCaseProvider()),
                From(domain->GetPushTournamentSeasonStatisticsUseCaseProvider()),
                From(domain->GetPullTournamentPlayerProfileUseCaseProvider()),
                From(domain->GetPullTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetSaveTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetPushTournamentPlayerResultsUseCaseProvider()),
                From(domain->GetAddTestPlayersToTournamentUseCaseProvider()),
                From(domain->GetPullTournamentPlayerRewardsUseCaseProvider()),
                From(games->GetGamesPropertiesRepositoryProvider()), From(local->GetTournamentsRepositoryProvider()),
                From(local->GetTournamentsRewardsRepositoryProvider()),
                From(local->GetTournamentsSeasonsRepositoryProvider()),
                From(local->GetLocalTournamentPlayersProfilesRepositoryProvider()),
                From(local->GetLocalTournamentsPlayersResultsRepositoryProvider()),
                From(local->GetLocalTournamentsPlayersRewardsRepositoryProvider()),
                From(local->GetTournamentsPlayersResultRewardsRepositoryProvider()), handler);
        }));
}

}  // namespace Korvashane::Vesk::Features::Tournaments::DI
