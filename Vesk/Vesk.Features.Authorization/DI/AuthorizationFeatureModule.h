/*
 * Holds the modules that sign-in depends on and exposes a single thing, a provider of
 * IAuthorizationService. A caller takes the provider from the getter and calls Provide on it; that
 * leads to the private creation method, which gathers the collaborators from the stored modules.
 * Consumers therefore see only the interface and never name the concrete service class.
 */
#pragma once
// Builds the one sign-in service on its first request; its use cases are fetched then, once.
#include <memory>

#include "Vesk/Vesk.Data.Authorization/DI/IAuthorizationDataModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/ILocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.Facebook/DI/IFacebookDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/ILocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Google/DI/IGoogleDataModule.h"
#include "Vesk/Vesk.Data.Users/DI/IUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"
#include "Vesk/Vesk.Features.Authorization/DI/IAuthorizationFeatureModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"

namespace Korvashane::Vesk::Features::Authorization::DI {

// The marking of every domain's records of the user, which the root composes.
using MarkUserRecordsDirtyUseCaseProvider =
    std::shared_ptr<Core::IProvider<std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase>>>;

class AuthorizationFeatureModule final : public IAuthorizationFeatureModule {
public:
    // The pointers are taken by value, so the module shares ownership and the caller may drop its
    // own copies after construction.
    AuthorizationFeatureModule(std::shared_ptr<Data::Authorization::IAuthorizationDataModule> authorizationDataModule,
                               std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
                               std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
                               std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
                               std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
                               std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> remoteUsersDataModule,
                               std::shared_ptr<Data::Currencies::Local::DI::ILocalCurrenciesDataModule>
                                   localCurrenciesDataModule,
                               std::shared_ptr<Data::Facebook::DI::IFacebookDataModule> facebookDataModule,
                               std::shared_ptr<Data::Google::DI::IGoogleDataModule> googleDataModule,
                               std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule> localWalletsDataModule,
                               std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
                               MarkUserRecordsDirtyUseCaseProvider markUserRecordsDirtyUseCaseProvider);

    // Hands out another reference to the same provider on each call. Calling this does not build
    // the service; that waits for Provide.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IAuthorizationService>>> GetAuthorizationServiceProvider() override {
        return _authorizationServiceProvider;
    }

private:
    // Meant to be reached through the provider: each direct call would make a separate service,
    // bypassing the single instance.
    std::shared_ptr<IAuthorizationService> CreateAuthorizationService();

    // The modules are kept as fields because they are consulted after the constructor has
    // returned, when the service is first requested.
    std::shared_ptr<Data::Authorization::IAuthorizationDataModule> _authorizationDataModule;
    std::shared_ptr<Data::Client::DI::IClientDataModule> _clientDataModule;
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> _localGamesDataModule;
    std::shared_ptr<Data::Users::DI::IUsersDataModule> _usersDataModule;
    std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> _localUsersDataModule;
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> _remoteUsersDataModule;
    std::shared_ptr<Data::Currencies::Local::DI::ILocalCurrenciesDataModule> _localCurrenciesDataModule;
    std::shared_ptr<Data::Facebook::DI::IFacebookDataModule> _facebookDataModule;
    std::shared_ptr<Data::Google::DI::IGoogleDataModule> _googleDataModule;
    std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule> _localWalletsDataModule;
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> _usersDomainModule;
    // A provider rather than the use case itself, so the use case need not exist yet when this
    // module is constructed.
    MarkUserRecordsDirtyUseCaseProvider _markUserRecordsDirtyUseCaseProvider;
    // Filled in the constructor body, so it is null until then. Being declared last, it is
    // destroyed first, which releases this module's hold on the provider while the modules above
    // are still alive. Its creation function refers back to this object without extending its
    // lifetime, so keep the module alive until the service has been built.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IAuthorizationService>>> _authorizationServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Authorization::DI
