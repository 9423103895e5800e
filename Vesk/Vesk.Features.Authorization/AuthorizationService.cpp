/*
 * Signs the device's user in, first against the local database and then against the cloud, and
 * returns the local user that results. The local part makes sure a client user exists and mends
 * its rows; the cloud part obtains a token and, where needed, brings the client id in line with
 * the cloud id. The steps share the client id kept by the client gateway and the rows in the local
 * repositories, and read them again after a change. Failures in validation or in the cloud part
 * are logged and not raised, so sign-in also works offline.
 */
#include "Vesk/Vesk.Features.Authorization/AuthorizationService.h"

#include <vector>

#include "Platform/Core/ExceptionText.h"
#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Features::Authorization {

using Core::VLog;
using Core::Entities::CloudAuthMethod;
using Core::Entities::CloudAuthToken;
using Core::Entities::GamePropertyUpdateMethod;
using Core::Entities::User;
using Core::Entities::UserGameStatisticsItem;
using Core::Entities::Wallet;
using Core::Properties::GamePropertyValue;
using Core::Properties::PropertyValue;
using Data::Users::UserRawData;
using Data::Users::Local::LocalUserGameStatisticsItem;
using Data::Wallets::Local::LocalWallet;
using Domain::UserIdArgument;
using Platform::Async::Task;

AuthorizationService::AuthorizationService(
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
    std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase> markUserRecordsDirtyUseCase)
    : _cloudAuthorizationGateway(std::move(cloudAuthorizationGateway)),
      _clientGateway(std::move(clientGateway)),
      _gamesRepository(std::move(gamesRepository)),
      _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
      _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)),
      _localUsersRepository(std::move(localUsersRepository)),
      _localUsersProfilesRepository(std::move(localUsersProfilesRepository)),
      _remoteUsersProfilesRepository(std::move(remoteUsersProfilesRepository)),
      _usersAttributesGeneratorGateway(std::move(usersAttributesGeneratorGateway)),
      _localCurrenciesRepository(std::move(localCurrenciesRepository)),
      _localWalletsRepository(std::move(localWalletsRepository)),
      _facebookGateway(std::move(facebookGateway)),
      _googleGateway(std::move(googleGateway)),
      _pushUserWalletsUseCase(std::move(pushUserWalletsUseCase)),
      _getRemoteUserGameProfileUseCase(std::move(getRemoteUserGameProfileUseCase)),
      _deleteRemoteClientGameProfileUseCase(std::move(deleteRemoteClientGameProfileUseCase)),
      _pushUserInfoUseCase(std::move(pushUserInfoUseCase)),
      _saveRemoteUserGameProfileUseCase(std::move(saveRemoteUserGameProfileUseCase)),
      _localUserGameStatisticsItemAuthenticator(std::move(localUserGameStatisticsItemAuthenticator)),
      _localCurrencyAuthenticator(std::move(localCurrencyAuthenticator)),
      _localWalletAuthenticator(std::move(localWalletAuthenticator)),
      _markUserRecordsDirtyUseCase(std::move(markUserRecordsDirtyUseCase)) {
    // The Facebook and Google gateways and the delete-profile use case are not in this check and
    // may be null, so test them before use. The exception does not tell which collaborator was
    // missing.
    if (!_cloudAuthorizationGateway || !_clientGateway || !_gamesRepository || !_gamesPropertiesRepository ||
        !_localUsersGamesStatisticsRepository || !_localUsersRepository || !_localUsersProfilesRepository ||
        !_remoteUsersProfilesRepository || !_usersAttributesGeneratorGateway || !_localCurrenciesRepository ||
        !_localWalletsRepository || !_pushUserWalletsUseCase || !_getRemoteUserGameProfileUseCase ||
        !_pushUserInfoUseCase || !_saveRemoteUserGameProfileUseCase ||
        !_localUserGameStatisticsItemAuthenticator || !_localCurrencyAuthenticator ||
        !_localWalletAuthenticator || !_markUserRecordsDirtyUseCase)
        throw Platform::ArgumentNullException("collaborator");
}

Task<User> AuthorizationService::Authorize() {
    // Local before cloud: the cloud part needs an existing client user to compare with the token.
    // A failure to create that user leaves Authorize as an exception, unlike a failed validation.
    co_await AuthorizeLocally();
    co_await AuthorizeRemotely();
    // Read only now because the cloud part may have given the client another id or other fields.
    auto client = GetClientLocalUser();
    if (!client) throw Platform::InvalidOperationException("Client local user is empty!");
    // Sign-in does not wait for this push. A failed push logs its own warning and leaves the user
    // dirty, so a later one can send the fields.
    if (client->IsDirty()) _pushUserInfoUseCase->Execute(UserIdArgument(client->User().Id())).Forget();
    co_return client->User();
}

// Empty in two cases: no client id is stored, or the id has no user row.
std::optional<Data::Users::Local::LocalUser> AuthorizationService::GetClientLocalUser() {
    auto clientId = _clientGateway->GetUserId();
    if (clientId.empty()) return std::nullopt;
    return _localUsersRepository->GetLocalUser(clientId);
}

// For steps that write rows under the client id: it throws where GetClientLocalUser would answer
// empty, so no rows are made for an empty user id.
std::string AuthorizationService::RequireClientId() {
    auto clientId = _clientGateway->GetUserId();
    if (clientId.empty()) throw Platform::Exception("Client id is null or empty!");
    return clientId;
}

// ---- Local part -------------------------------------------------------------------------

Task<> AuthorizationService::AuthorizeLocally() {
    // A stored id without a user row also counts as no client: a new user is created and its id
    // replaces the stored one.
    if (!GetClientLocalUser()) co_await CreateClientUserLocally();
    co_await ValidateClient();
}

Task<> AuthorizationService::CreateClientUserLocally() {
    auto userId = Core::Identifier::CreateId();
    // The client row refers to the user row by foreign key: the user is written first.
    co_await CreateUserLocally(userId);
    // If creating the user throws, this line is not reached and the client id stays as it was, so
    // the next start tries again.
    _clientGateway->SetUserId(userId);
}

// The id is taken by value because the coroutine may be suspended at the two generators before it
// uses the id.
Task<> AuthorizationService::CreateUserLocally(std::string userId) {
    auto name = co_await _usersAttributesGeneratorGateway->GetRandomUserName();
    auto avatar = co_await _usersAttributesGeneratorGateway->GetRandomUserAvatar();
    auto country = _usersAttributesGeneratorGateway->GetCultureCountryCode();
    _localUsersRepository->CreateLocalUser(UserRawData(userId, name, avatar, country));
    // Follows the user row because the statistics refer to it.
    CreateUserGameStatisticsLocally(userId);
}

// Builds a row for each pair of game and property, leaving out properties with the Ignore method:
// 2 games and 3 properties, one of them ignored, give 4 rows. It also runs at every validation,
// which is how an existing user gets rows for newly configured games.
void AuthorizationService::CreateUserGameStatisticsLocally(const std::string& userId) {
    const auto games = _gamesRepository->GetGames();
    const auto properties = _gamesPropertiesRepository->GetGamesProperties();
    std::vector<LocalUserGameStatisticsItem> items;
    for (const auto& gameId : games) {
        for (const auto& property : properties) {
            if (property.UpdateMethod() == GamePropertyUpdateMethod::Ignore) continue;
            UserGameStatisticsItem item(userId, gameId, GamePropertyValue(property.Id(), PropertyValue(property.Type())));
            // The token must be made before the item is moved into the row. The row starts dirty
            // so that a push will carry it.
            auto token = _localUserGameStatisticsItemAuthenticator->CreateToken(item);
            items.emplace_back(std::move(item), std::move(token), true);
        }
    }
    // Existing rows keep their values: only statistics added by a later configuration appear.
    _localUsersGamesStatisticsRepository->AddOrIgnoreLocalUserGameStatistics(items);
}

// Mends the client's rows and then adds missing ones. It runs after the local part and again after
// a sync, because the client id can change in between. An exception skips the remaining steps, is
// logged and does not stop sign-in.
Task<> AuthorizationService::ValidateClient() {
    std::exception_ptr failure;
    try {
        // Catches its own exceptions, so trouble with the name or avatar does not keep the wallets
        // and statistics from being checked.
        co_await ValidateClientUser();
        ValidateClientWallets();
        ValidateClientGameStatistics();
        // The inserts follow the checks and leave existing rows alone. A wallet just reset to 0 is
        // therefore not given the currency's start amount again, and a failing row is mended by
        // the checks, not by these two calls.
        CreateClientGameStatisticsLocally();
        CreateClientWalletsLocally();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) VLog::LogPublicWarning("Validate client error: " + Platform::DescribeWithType(failure));
}

Task<> AuthorizationService::ValidateClientUser() {
    std::exception_ptr failure;
    try {
        // `user` below refers into this optional, which stays in the coroutine frame across the
        // waits.
        auto client = GetClientLocalUser();
        if (!client) throw Platform::Exception("Client local user is empty!");
        const auto& user = client->User();
        std::string avatar = user.Avatar();
        std::string name = user.Name();
        std::string country = user.Country();

        auto token = _cloudAuthorizationGateway->GetAuthToken();
        // An anonymous sign-in does not count, nor does a token that is missing or invalid: the
        // stored fields are then kept.
        bool signedInWithProvider = _cloudAuthorizationGateway->IsAuthorized() && token && token->IsValid() &&
                                    token->AuthMethod() != CloudAuthMethod::Anonymously;
        // The provider's name and avatar are taken only when the token belongs to the current
        // client. While the local id still differs from the cloud id they are passed over; the
        // validation after the sync finds the ids equal and takes them.
        if (signedInWithProvider && token->UserId() == user.Id()) {
            auto profile = _cloudAuthorizationGateway->GetAuthProfile();
            if (profile.HasAvatar()) avatar = profile.Avatar();
            if (profile.HasName()) name = profile.Name();
        }
        // Generated values only fill what is still empty after the stored row and the provider
        // have been asked, so a name the user already has is not replaced by a random one.
        if (avatar.empty()) avatar = co_await _usersAttributesGeneratorGateway->GetRandomUserAvatar();
        if (name.empty()) name = co_await _usersAttributesGeneratorGateway->GetRandomUserName();
        if (country.empty()) country = _usersAttributesGeneratorGateway->GetCultureCountryCode();

        // `user` still holds the fields as read at the start, so a setter is called only for a
        // field that differs from the stored one.
        if (avatar != user.Avatar()) _localUsersRepository->SetLocalUserAvatar(user.Id(), avatar);
        if (name != user.Name()) _localUsersRepository->SetLocalUserName(user.Id(), name);
        if (country != user.Country()) _localUsersRepository->SetLocalUserCountry(user.Id(), country);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        VLog::LogPublicWarning("Validate client user error: " + Platform::DescribeWithType(failure));
        VLog::LogError(failure);
    }
}

// Replaces each wallet whose token fails by the same currency with balance 0 and a fresh token: a
// stored 500 with a failing token becomes 0. Wallets that verify are not in the list and keep
// their rows.
void AuthorizationService::ValidateClientWallets() {
    const auto clientId = _clientGateway->GetUserId();
    std::vector<LocalWallet> replacements;
    for (const auto& localWallet : _localWalletsRepository->GetLocalWallets(clientId)) {
        if (_localWalletAuthenticator->IsAuthentic(localWallet))
            continue;
        Wallet reset(clientId, localWallet.Wallet().CurrencyId(), 0);
        auto token = _localWalletAuthenticator->CreateToken(reset);
        // Marked dirty so that the reset balance goes to the cloud with a later wallet push.
        replacements.emplace_back(std::move(reset), std::move(token), true);
        VLog::LogWarning("Validate client wallets warning: '" + localWallet.ToString() + "' is not authentic!");
    }
    _localWalletsRepository->UpdateLocalWallets(replacements);
}

void AuthorizationService::ValidateClientGameStatistics() {
    const auto clientId = _clientGateway->GetUserId();
    std::vector<LocalUserGameStatisticsItem> replacements;
    for (const auto& localItem : _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(clientId)) {
        if (_localUserGameStatisticsItemAuthenticator->IsAuthentic(localItem))
            continue;
        const auto& item = localItem.StatisticsItem();
        const auto& value = item.GamePropertyValue();
        // User, game, property and value type are kept and only the value is dropped, so the
        // replacement addresses the same statistic. Its token has to be made anew because the old
        // one failed.
        UserGameStatisticsItem reset(item.UserId(), item.GameId(),
                                     GamePropertyValue(value.GamePropertyId(), PropertyValue(value.PropertyValue().Type())));
        auto token = _localUserGameStatisticsItemAuthenticator->CreateToken(reset);
        replacements.emplace_back(std::move(reset), std::move(token), true);
        VLog::LogWarning("Validate user game statistics warning: " + localItem.ToString() + " is not authentic!");
    }
    _localUsersGamesStatisticsRepository->UpdateLocalUserGameStatistics(replacements);
}

// Shares the creation path of a new user; for an existing client it only fills in rows that are
// absent.
void AuthorizationService::CreateClientGameStatisticsLocally() { CreateUserGameStatisticsLocally(RequireClientId()); }

// Prepares one wallet for each local currency; the insert at the end adds those the client does
// not have yet.
void AuthorizationService::CreateClientWalletsLocally() {
    const auto clientId = RequireClientId();
    std::vector<LocalWallet> wallets;
    for (const auto& localCurrency : _localCurrenciesRepository->GetLocalCurrencies()) {
        std::int64_t balance = 0;
        // The start amount is used only if the currency row verifies: an amount of 100 gives a
        // wallet of 100, or of 0 when the token fails. The wallet is made in either case, so the
        // currency has a row to edit.
        if (_localCurrencyAuthenticator->IsAuthentic(localCurrency))
            balance = localCurrency.Currency().StartAmount();
        else
            VLog::LogWarning("Create client wallets locally warning: " + localCurrency.Currency().ToString() +
                             " is not authentic!");
        Wallet wallet(clientId, localCurrency.Currency().Id(), balance);
        auto token = _localWalletAuthenticator->CreateToken(wallet);
        wallets.emplace_back(std::move(wallet), std::move(token), true);
    }
    // An existing wallet keeps its balance and token.
    _localWalletsRepository->AddOrIgnoreLocalWallets(wallets);
}

// ---- Cloud part -------------------------------------------------------------------------

Task<> AuthorizationService::AuthorizeRemotely() {
    std::exception_ptr failure;
    try {
        // A snapshot from before the cloud call, used below to compare the local id with the
        // token's.
        auto client = GetClientLocalUser();
        if (!client) throw Platform::Exception("Client local user is empty!");
        // Must be read before AuthorizeInCloud, which can change it; read later, a fresh sign-in
        // would look like no change.
        const bool before = _cloudAuthorizationGateway->IsAuthorized();
        auto token = co_await AuthorizeInCloud();
        const bool changed = _cloudAuthorizationGateway->IsAuthorized() != before;
        const bool different = client->User().Id() != token.UserId();
        // A client already signed in under the same id skips the sync. A fresh sign-in with the
        // same id syncs because the state changed, and a token for another id syncs even if the
        // state did not. An invalid token changes nothing locally.
        if (token.IsValid() && (changed || different)) co_await SyncClients(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The public line stays general; the exception itself goes to LogError.
        VLog::LogPublicWarning("Authorize remotely error: remote authorization failed!");
        VLog::LogError(failure);
    }
}

Task<CloudAuthToken> AuthorizationService::AuthorizeInCloud() {
    // Initialization is skipped when an earlier call has done it, so repeated sign-ins go straight
    // to Authorize.
    if (!_cloudAuthorizationGateway->IsInitialized()) co_await _cloudAuthorizationGateway->Initialize();
    co_return co_await _cloudAuthorizationGateway->Authorize();
}

// Makes the client and the cloud user the same. If the cloud has a profile, it is stored and the
// client switches to it; if not, the local user is renamed to the cloud id and its data is
// uploaded.
Task<> AuthorizationService::SyncClients(CloudAuthToken token) {
    const std::string actualClientId = token.UserId();
    auto profile = co_await _getRemoteUserGameProfileUseCase->Execute(UserIdArgument(actualClientId));
    if (profile && profile->RemoteUser().User().Id() != actualClientId) {
        // Saved as it stands, such a document would make a local user of another id (or of
        // none) while the client never takes the cloud identity. Treated as absent, the
        // local user takes the cloud id and the document is written afresh.
        VLog::LogPublicWarning("Sync clients warning: the cloud profile of '" + actualClientId + "' names the user '" +
                               profile->RemoteUser().User().Id() + "'; it is refused.");
        profile.reset();
    }
    // Decided after the refusal above, so a document naming another user leads to the same path as
    // no document at all.
    const bool registered = profile.has_value();
    if (registered) {
        co_await SaveOrCreateRemoteUser(*profile);
        // Set after the user row is in place, since the client row refers to it. The former
        // client's rows are not merged into the cloud user.
        _clientGateway->SetUserId(actualClientId);
    } else {
        // The user row takes the cloud id; the rows that refer to it follow by cascade, and
        // their tokens stay valid because no token source holds the user id. The cloud user has
        // none of them (an account the server lost holds what was pushed before), so all are
        // marked to be pushed first: a start cut short before the move makes it again.
        const auto currentClientId = _clientGateway->GetUserId();
        _markUserRecordsDirtyUseCase->Execute(UserIdArgument(currentClientId));
        // The user row gets the cloud id before the client is pointed at it, the same order as
        // when a user is created.
        _localUsersRepository->SetLocalUserNewId(currentClientId, actualClientId);
        _clientGateway->SetUserId(actualClientId);
    }
    // Runs under the new client id: it adds the statistics and wallets this user lacks and can now
    // take the provider's name and avatar.
    co_await ValidateClient();
    // Started after the validation so that the upload reads the completed rows; sign-in does not
    // wait for it.
    if (!registered) CreateClientGameProfileRemotely().Forget();
}

Task<> AuthorizationService::SaveOrCreateRemoteUser(Data::Users::Remote::RemoteUserProfile profile) {
    // The save can be refused or fail without an exception reaching this point, so the next lines
    // look for the user row instead of a result. If there is none, a user with generated
    // attributes is created under the cloud id, and the client id set afterwards has a row to
    // refer to.
    SaveRemoteUser(profile);
    const auto& userId = profile.RemoteUser().User().Id();
    if (!_localUsersRepository->GetLocalUser(userId)) co_await CreateUserLocally(userId);
}

void AuthorizationService::SaveRemoteUser(const Data::Users::Remote::RemoteUserProfile& profile) {
    try {
        // `true` asks for tokens on the stored statistics; without them the validation that
        // follows would find the rows not authentic and reset the cloud values just saved.
        _saveRemoteUserGameProfileUseCase->Execute(Domain::Users::SaveRemoteUserGameProfileUseCaseArgs(profile, true));
    } catch (...) {
        VLog::LogPublicWarning("Save remote user error: " + Platform::DescribeWithType(std::current_exception()));
    }
}

Task<> AuthorizationService::CreateClientGameProfileRemotely() {
    // Nobody awaits this: it keeps the service alive until it ends.
    auto self = weak_from_this().lock();
    const auto clientId = _clientGateway->GetUserId();
    // The upload is built from this one reading of the user and the statistics, taken before the
    // flags are cleared.
    auto profile = _localUsersProfilesRepository->GetLocalUserProfile(clientId);
    if (!profile) throw Platform::Exception("Client game profile is empty!");
    const auto& user = profile->LocalUser().User();
    UserRawData rawData(user.Id(), user.Name(), user.Avatar(), user.Country());
    std::vector<UserGameStatisticsItem> items;
    for (const auto& localItem : profile->GameStatistics()) {
        // A statistic whose token fails is left out of the new cloud document; the others are
        // still sent.
        if (_localUserGameStatisticsItemAuthenticator->IsAuthentic(localItem))
            items.push_back(localItem.StatisticsItem());
        else
            VLog::LogWarning("Create client game profile remotely warning: " + localItem.ToString() +
                             " is not authentic!");
    }
    // The flags are cleared before the write, not after it: a flag set by a change made while the
    // write is under way then survives a successful write, and the newer value goes with a later
    // push.
    _localUsersRepository->SetLocalUserDirty(clientId, false);
    _localUsersGamesStatisticsRepository->SetLocalUserGameStatisticsDirty(clientId, false);
    std::exception_ptr failure;
    try {
        co_await _remoteUsersProfilesRepository->CreateRemoteUserProfile(rawData, items);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The rows were never sent: marking them dirty again lets the next push carry them.
        _localUsersRepository->SetLocalUserDirty(clientId, true);
        _localUsersGamesStatisticsRepository->SetLocalUserGameStatisticsDirty(clientId, true);
        // Ends the task before the wallet push, so no wallets are sent for a profile that could
        // not be created. Their flags were not touched above and they remain to be pushed.
        std::rethrow_exception(failure);
    }
    // Wallets are not part of the document created above. This push reads them itself, checks
    // their tokens and clears their flags after its own write.
    co_await _pushUserWalletsUseCase->Execute(UserIdArgument(clientId));
}

}  // namespace Korvashane::Vesk::Features::Authorization
