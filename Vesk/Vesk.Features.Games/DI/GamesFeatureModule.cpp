/*
 * Wires the games service out of the client, local games and users modules. The constructor only
 * checks them and stores a single-instance provider; the service's collaborators are resolved
 * inside the factory's lambda.
 */
#include "Vesk/Vesk.Features.Games/DI/GamesFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Games/GamesService.h"

namespace Korvashane::Vesk::Features::Games::DI {

GamesFeatureModule::GamesFeatureModule(
    const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
    const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
    const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule) {
    // A missing module fails here, before a provider exists, and not later inside the lambda.
    if (!clientDataModule || !localGamesDataModule || !usersDomainModule)
        throw Platform::ArgumentNullException("module");
    using Service = std::shared_ptr<IGamesService>;
    // The parameters are references, but [=] copies the shared pointers they refer to, so the
    // factory keeps the modules alive after the constructor returns.
    _gamesServiceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(
        std::make_shared<Core::Factory<Service>>([=]() -> Service {
            return std::make_shared<GamesService>(
                clientDataModule->GetClientGatewayProvider()->Provide(),
                localGamesDataModule->GetLocalGameSavesRepositoryProvider()->Provide(),
                localGamesDataModule->GetGameResultsRepositoryProvider()->Provide(),
                usersDomainModule->GetApplyClientGameStatisticsUseCaseProvider()->Provide(),
                usersDomainModule->GetPushClientGameStatisticsUseCaseProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Features::Games::DI
