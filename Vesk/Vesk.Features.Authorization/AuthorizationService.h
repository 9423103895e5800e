/*
 * Declares a sign-in service whose only public operation after construction is Authorize, which
 * hands the signed-in user back through a task. Behind it sit private steps for the local user,
 * for checking what is stored, and for the cloud side, plus the collaborators they share. No field
 * holds the current user, the client id or the cloud token, so these pass between steps as
 * arguments and return values or are read again through the repositories and gateways. Steps
 * returning a Task must be awaited before anything that depends on them; the void ones give the
 * caller nothing to wait on.
 */
#pragma once
// Sign-in, local first: the client user is created (or repaired) in the database with its
// statistics and wallets, then signed in to the cloud; when the cloud identity differs the two
// are brought together. Cloud failures are logged and never fail the sign-in.
#include <memory>
#include <optional>
#include <string>

#include "Vesk/Vesk.Data.Authorization/ICloudAuthorizationGateway.h"
#include "Vesk/Vesk.Data.Client/IClientGateway.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrenciesRepository.h"
#include "Vesk/Vesk.Data.Currencies/Local/ILocalCurrencyAuthenticator.h"
#include "Vesk/Vesk.Data.Facebook/IFacebookGateway.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"
#include "Vesk/Vesk.Data.Google/IGoogleGateway.h"
#include "Vesk/Vesk.Data.Users/IUsersAttributesGeneratorGateway.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Domain.Users/IDeleteRemoteClientGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IGetRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserInfoUseCase.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"
#include "Vesk/Vesk.Domain.Users/ISaveRemoteUserGameProfileUseCase.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"
#include "Vesk/Vesk.Features.Authorization/IAuthorizationService.h"

namespace Korvashane::Vesk::Features::Authorization {

// An instance must be owned by a shared_ptr before shared_from_this is used on it; otherwise the
// call throws std::bad_weak_ptr. The constructor is too early as well, because ownership is
// attached only once the object exists. CreateAuthorizationService meets this rule by using
// std::make_shared. The enable_shared_from_this base must stay public, or the shared_ptr will not
// set up the link.
class AuthorizationService final : public IAuthorizationService,
                                   public std::enable_shared_from_this<AuthorizationService> {
public:
    // Takes 22 collaborators in the same order in which CreateAuthorizationService passes them, so
    // a new one needs a parameter, a field and an argument there. Each parameter has its own
    // interface type, so swapping two arguments fails to compile unless one interface derives from
    // the other.
    AuthorizationService(
        std::shared_ptr<Data::Authorization::ICloudAuthorizationGateway> cloudAuthorizationGateway,
        std::shared_ptr<Data::Client::IClientGateway> clientGateway,
        std::shared_ptr<Data::Games::Local::IGamesRepository> gamesRepository,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
            localUsersGamesStatisticsRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsersRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> localUsersProfilesRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository,
        std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> usersAttributesGeneratorGateway,
        std::shared_ptr<Data::Currencies::Local::ILocalCurrenciesRepository> localCurrenciesRepository,
        std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
        std::shared_ptr<Data::Facebook::IFacebookGateway> facebookGateway,
        std::shared_ptr<Data::Google::IGoogleGateway> googleGateway,
        std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> pushUserWalletsUseCase,
        std::shared_ptr<Domain::Users::IGetRemoteUserGameProfileUseCase> getRemoteUserGameProfileUseCase,
        std::shared_ptr<Domain::Users::IDeleteRemoteClientGameProfileUseCase>
            deleteRemoteClientGameProfileUseCase,
        std::shared_ptr<Domain::Users::IPushUserInfoUseCase> pushUserInfoUseCase,
        std::shared_ptr<Domain::Users::ISaveRemoteUserGameProfileUseCase> saveRemoteUserGameProfileUseCase,
        std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
            localUserGameStatisticsItemAuthenticator,
        std::shared_ptr<Data::Currencies::Local::ILocalCurrencyAuthenticator> localCurrencyAuthenticator,
        std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator,
        std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase> markUserRecordsDirtyUseCase);

    // The result is the domain's User, not the LocalUser or CloudAuthToken that the private steps
    // work with, so callers stay independent of how the user is stored or signed in.
    Platform::Async::Task<Core::Entities::User> Authorize() override;

private:
    // An empty optional means there is no local user to return, so test the result before reading
    // it.
    std::optional<Data::Users::Local::LocalUser> GetClientLocalUser();

    Platform::Async::Task<> AuthorizeLocally();
    Platform::Async::Task<> CreateClientUserLocally();
    // The id is taken by value, so the task can own its copy; with a reference, the caller's
    // string would have to outlive the whole asynchronous operation. The statistics step below
    // returns no task and can take a reference.
    Platform::Async::Task<> CreateUserLocally(std::string userId);
    void CreateUserGameStatisticsLocally(const std::string& userId);

    Platform::Async::Task<> ValidateClient();
    Platform::Async::Task<> ValidateClientUser();
    void ValidateClientWallets();
    void ValidateClientGameStatistics();
    // Unlike CreateUserGameStatisticsLocally, this takes no user id and so has to find out for
    // itself which user it works on.
    void CreateClientGameStatisticsLocally();
    void CreateClientWalletsLocally();

    Platform::Async::Task<> AuthorizeRemotely();
    Platform::Async::Task<Core::Entities::CloudAuthToken> AuthorizeInCloud();
    // Needs a CloudAuthToken, the type AuthorizeInCloud yields, so a token must be at hand before
    // this step can start.
    Platform::Async::Task<> SyncClients(Core::Entities::CloudAuthToken token);
    // Owns its copy of the profile because the work may continue after the call returns, whereas
    // SaveRemoteUser only borrows it for a plain call.
    Platform::Async::Task<> SaveOrCreateRemoteUser(Data::Users::Remote::RemoteUserProfile profile);
    void SaveRemoteUser(const Data::Users::Remote::RemoteUserProfile& profile);
    Platform::Async::Task<> CreateClientGameProfileRemotely();

    // Returns a plain string rather than an optional, so the return type has no separate way to
    // say that an id is absent.
    std::string RequireClientId();

    // These pointers are const: they are set once by the constructor and cannot be reseated, which
    // also rules out assigning one service to another. The objects they point to stay mutable and
    // may be shared with other owners. Fields are initialised in the order declared here, whatever
    // order an initialiser list uses.
    const std::shared_ptr<Data::Authorization::ICloudAuthorizationGateway> _cloudAuthorizationGateway;
    const std::shared_ptr<Data::Client::IClientGateway> _clientGateway;
    const std::shared_ptr<Data::Games::Local::IGamesRepository> _gamesRepository;
    const std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    const std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository> _localUsersGamesStatisticsRepository;
    const std::shared_ptr<Data::Users::Local::ILocalUsersRepository> _localUsersRepository;
    const std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> _localUsersProfilesRepository;
    const std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> _remoteUsersProfilesRepository;
    const std::shared_ptr<Data::Users::IUsersAttributesGeneratorGateway> _usersAttributesGeneratorGateway;
    const std::shared_ptr<Data::Currencies::Local::ILocalCurrenciesRepository> _localCurrenciesRepository;
    const std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> _localWalletsRepository;
    const std::shared_ptr<Data::Facebook::IFacebookGateway> _facebookGateway;
    const std::shared_ptr<Data::Google::IGoogleGateway> _googleGateway;
    const std::shared_ptr<Domain::Users::IPushUserWalletsUseCase> _pushUserWalletsUseCase;
    const std::shared_ptr<Domain::Users::IGetRemoteUserGameProfileUseCase> _getRemoteUserGameProfileUseCase;
    const std::shared_ptr<Domain::Users::IDeleteRemoteClientGameProfileUseCase> _deleteRemoteClientGameProfileUseCase;
    const std::shared_ptr<Domain::Users::IPushUserInfoUseCase> _pushUserInfoUseCase;
    const std::shared_ptr<Domain::Users::ISaveRemoteUserGameProfileUseCase> _saveRemoteUserGameProfileUseCase;
    // This and the two authenticators below are separate collaborators from the repositories,
    // although each comes from the same data module as its repository: statistics from the local
    // users module, currencies and wallets from theirs.
    const std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        _localUserGameStatisticsItemAuthenticator;
    const std::shared_ptr<Data::Currencies::Local::ILocalCurrencyAuthenticator> _localCurrencyAuthenticator;
    const std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> _localWalletAuthenticator;
    const std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase> _markUserRecordsDirtyUseCase;
};

}  // namespace Korvashane::Vesk::Features::Authorization
