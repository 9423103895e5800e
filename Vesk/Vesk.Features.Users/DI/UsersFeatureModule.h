/*
 * Declares the users module, which turns six modules into one provider and hands that provider
 * out. The constructor must succeed first, so the getter has a provider to return.
 */
#pragma once
// The one users service, made on its first request with the use cases it keeps.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Features.Users/DI/IUsersFeatureModule.h"

namespace Korvashane::Vesk::Features::Users::DI {

// Callers can depend on IUsersFeatureModule and never see UsersService.
class UsersFeatureModule final : public IUsersFeatureModule {
public:
    // Takes the pointers by const reference; the definition copies the ones it keeps. A null
    // module throws ArgumentNullException.
    UsersFeatureModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule,
                       const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
                       const std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule>& localGamesDataModule,
                       const std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule>& localUsersDataModule,
                       const std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule>& remoteUsersDataModule,
                       const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule);

    // Returns a copy of the pointer, so the provider can outlive this module. Repeated calls give
    // the same provider.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersService>>> GetUsersServiceProvider() override {
        return _usersServiceProvider;
    }

private:
    // Set once, at the end of the constructor, and not replaced afterwards.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersService>>> _usersServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Users::DI
