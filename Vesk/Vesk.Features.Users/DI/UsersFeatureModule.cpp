/*
 * Wires the users service: the constructor checks its modules, then stores a provider around a
 * factory that resolves the dependencies when it runs.
 */
#include "Vesk/Vesk.Features.Users/DI/UsersFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Users/UsersService.h"

namespace Korvashane::Vesk::Features::Users::DI {

UsersFeatureModule::UsersFeatureModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule,
    const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
    const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
    const std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule>& localUsersDataModule,
    const std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule>& remoteUsersDataModule,
    const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule) {
    // Runs before the lambda copies the pointers; without it a null module would surface only when
    // the factory dereferenced it. The message does not say which module was null.
    if (!databaseCoreModule || !clientDataModule || !localGamesDataModule || !localUsersDataModule ||
        !remoteUsersDataModule || !usersDomainModule)
        throw Platform::ArgumentNullException("module");
    using Service = std::shared_ptr<IUsersService>;
    // The parameters are references, but capturing by value copies the shared pointers themselves,
    // so the modules live as long as the factory. The module object is not captured, so no
    // ownership cycle through it arises.
    _usersServiceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(
        std::make_shared<Core::Factory<Service>>([=]() -> Service {
            // C++ leaves the evaluation order of these arguments open, so no Provide call may rely
            // on another having run.
            return std::make_shared<UsersService>(
                databaseCoreModule->GetDatabaseProvider()->Provide(),
                clientDataModule->GetClientGatewayProvider()->Provide(),
                localGamesDataModule->GetGamesPropertiesRepositoryProvider()->Provide(),
                localUsersDataModule->GetLeaderboardUsersRepositoryProvider()->Provide(),
                localUsersDataModule->GetLocalUsersProfilesRepositoryProvider()->Provide(),
                remoteUsersDataModule->GetRemoteUsersGamesProfilesRepository()->Provide(),
                usersDomainModule->GetPullUserGameProfileUseCaseProvider()->Provide(),
                usersDomainModule->GetSaveRemoteUserGameProfileUseCaseProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Features::Users::DI
