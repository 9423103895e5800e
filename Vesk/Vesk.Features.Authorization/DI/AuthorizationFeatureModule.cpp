/*
 * Wires the sign-in service to its collaborators. The constructor only stores the modules and sets
 * up a provider around a creation function; no collaborator is requested at that point. When the
 * provider needs its instance, control comes back to CreateAuthorizationService, which asks each
 * module for its providers, calls Provide on them and passes the results to the service's
 * constructor. The finished service holds its own shared pointers and keeps no link to the module.
 */
#include "Vesk/Vesk.Features.Authorization/DI/AuthorizationFeatureModule.h"

#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Authorization/AuthorizationService.h"

namespace Korvashane::Vesk::Features::Authorization::DI {

using ServicePointer = std::shared_ptr<IAuthorizationService>;

// The parameters are moved into the fields, so they are empty by the time the body runs; code
// added to the body must read the fields instead. The module pointers must not be null: they are
// merely stored here, so a null one would surface only later, when the service is built. The
// creation function captures `this` rather than copies of the modules, so it sees the fields as
// they are when it runs.
AuthorizationFeatureModule::AuthorizationFeatureModule(
    std::shared_ptr<Data::Authorization::IAuthorizationDataModule> authorizationDataModule,
    std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
    std::shared_ptr<Data::Games::Local::DI::ILocalGamesDataModule> localGamesDataModule,
    std::shared_ptr<Data::Users::DI::IUsersDataModule> usersDataModule,
    std::shared_ptr<Data::Users::Local::DI::ILocalUsersDataModule> localUsersDataModule,
    std::shared_ptr<Data::Users::Remote::DI::IRemoteUsersDataModule> remoteUsersDataModule,
    std::shared_ptr<Data::Currencies::Local::DI::ILocalCurrenciesDataModule> localCurrenciesDataModule,
    std::shared_ptr<Data::Facebook::DI::IFacebookDataModule> facebookDataModule,
    std::shared_ptr<Data::Google::DI::IGoogleDataModule> googleDataModule,
    std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule> localWalletsDataModule,
    std::shared_ptr<Domain::Users::DI::IUsersDomainModule> usersDomainModule,
    MarkUserRecordsDirtyUseCaseProvider markUserRecordsDirtyUseCaseProvider)
    : _authorizationDataModule(std::move(authorizationDataModule)),
      _clientDataModule(std::move(clientDataModule)),
      _localGamesDataModule(std::move(localGamesDataModule)),
      _usersDataModule(std::move(usersDataModule)),
      _localUsersDataModule(std::move(localUsersDataModule)),
      _remoteUsersDataModule(std::move(remoteUsersDataModule)),
      _localCurrenciesDataModule(std::move(localCurrenciesDataModule)),
      _facebookDataModule(std::move(facebookDataModule)),
      _googleDataModule(std::move(googleDataModule)),
      _localWalletsDataModule(std::move(localWalletsDataModule)),
      _usersDomainModule(std::move(usersDomainModule)),
      _markUserRecordsDirtyUseCaseProvider(std::move(markUserRecordsDirtyUseCaseProvider)) {
    // The provider lives inside this module, so the creation function may hold `this`.
    _authorizationServiceProvider = std::make_shared<Core::SingleInstanceProvider<ServicePointer>>(
        std::make_shared<Core::Factory<ServicePointer>>([this] { return CreateAuthorizationService(); }));
}

// Returns the service as its interface, the pointer type the provider is declared with.
ServicePointer AuthorizationFeatureModule::CreateAuthorizationService() {
    // Argument order must follow the AuthorizationService constructor. C++ does not fix the order
    // in which the arguments are evaluated, so no Provide call here may rely on another having run
    // first. Some getter names differ from what they feed: GetRemoteUsersGamesProfilesRepository
    // returns a provider too, hence the Provide call, and GetPushClientWalletsUseCaseProvider
    // supplies the pushUserWalletsUseCase parameter. If a Provide call throws, no service is
    // constructed.
    return std::make_shared<AuthorizationService>(
        _authorizationDataModule->GetCloudAuthorizationGatewayProvider()->Provide(),
        _clientDataModule->GetClientGatewayProvider()->Provide(),
        _localGamesDataModule->GetGamesRepositoryProvider()->Provide(),
        _localGamesDataModule->GetGamesPropertiesRepositoryProvider()->Provide(),
        _localUsersDataModule->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
        _localUsersDataModule->GetLocalUsersRepositoryProvider()->Provide(),
        _localUsersDataModule->GetLocalUsersProfilesRepositoryProvider()->Provide(),
        _remoteUsersDataModule->GetRemoteUsersGamesProfilesRepository()->Provide(),
        _usersDataModule->GetUsersAttributesGeneratorGatewayProvider()->Provide(),
        _localCurrenciesDataModule->GetLocalCurrenciesRepositoryProvider()->Provide(),
        _localWalletsDataModule->GetLocalWalletsRepositoryProvider()->Provide(),
        _facebookDataModule->GetFacebookGatewayProvider()->Provide(),
        _googleDataModule->GetGoogleGatewayProvider()->Provide(),
        _usersDomainModule->GetPushClientWalletsUseCaseProvider()->Provide(),
        _usersDomainModule->GetGetRemoteUserGameProfileUseCaseProvider()->Provide(),
        _usersDomainModule->GetDeleteRemoteClientGameProfileUseCaseProvider()->Provide(),
        _usersDomainModule->GetPushUserInfoUseCaseProvider()->Provide(),
        _usersDomainModule->GetSaveRemoteUserGameProfileUseCaseProvider()->Provide(),
        _localUsersDataModule->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide(),
        _localCurrenciesDataModule->GetLocalCurrencyAuthenticatorProvider()->Provide(),
        _localWalletsDataModule->GetLocalWalletAuthenticatorProvider()->Provide(),
        _markUserRecordsDirtyUseCaseProvider->Provide());
}

}  // namespace Korvashane::Vesk::Features::Authorization::DI
