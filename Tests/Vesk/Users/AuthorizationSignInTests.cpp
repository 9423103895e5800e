/*
 * Runs the authorization service over real local repositories on the fixture's database, with the
 * cloud sign-in, the name generator, the remote profiles and the push, get, save and delete
 * commands replaced by fakes. SetUp writes the configuration rows before it builds the service. A
 * test then sets fields on the fakes, calls SignIn and judges the outcome by the returned user,
 * the stored rows, the recorded calls and the captured log. The fixture and the service share the
 * fakes that tests adjust, so a field changed between two sign-ins takes effect in the next one.
 * Tasks made by the fakes are already finished, so no frame loop is needed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Device/DeviceInfo.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Data/DatabaseFixture.h"
#include "Vesk/Vesk.Core/Identifiers/Identifier.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/DI/LocalCurrenciesDataModule.h"
#include "Vesk/Vesk.Data.Currencies/Local/LocalCurrencyTokenSource.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletAuthenticator.h"
#include "Vesk/Vesk.Domain.Users/MarkUserProfileDirtyUseCase.h"
#include "Vesk/Vesk.Features.Authorization/AuthorizationService.h"

using namespace Korvashane::Vesk;
using Core::Entities::CloudAuthMethod;
using Core::Entities::CloudAuthProfile;
using Core::Entities::CloudAuthToken;
using Data::Wallets::Local::LocalWallet;
using Data::Wallets::Local::LocalWalletAuthenticator;
using Platform::Async::Task;

namespace {

// The cloud sign-in: either unreachable, or signing in anonymously as `cloudUserId`.
class FakeCloudAuthorization final : public Data::Authorization::ICloudAuthorizationGateway {
public:
    bool IsInitialized() override { return initialized; }
    // Reports an unreachable cloud as a false result, not as an exception. The flag is copied from
    // `reachable` at each call, so a later attempt can succeed once a test has switched the cloud
    // on.
    Task<bool> Initialize() override {
        initialized = reachable;
        return Task<bool>::FromResult(initialized);
    }
    // The offline failure travels inside the returned task instead of being thrown at the call.
    // Success sets `authorized`, and from then on GetAuthToken has a token to give.
    Task<CloudAuthToken> Authorize() override {
        if (!reachable) return Task<CloudAuthToken>::FromException(std::make_exception_ptr(Platform::Exception("offline")));
        authorized = true;
        return Task<CloudAuthToken>::FromResult(CloudAuthToken(cloudUserId, method));
    }
    bool IsAuthorized() override { return authorized; }
    // Builds the token from the current fields at each call, so a test can change the user id or
    // the method of a running session without another Authorize.
    std::optional<CloudAuthToken> GetAuthToken() override {
        if (!authorized) return std::nullopt;
        return CloudAuthToken(cloudUserId, method);
    }
    CloudAuthProfile GetAuthProfile() override { return profile; }

    // The three flags are independent. With the defaults the cloud is offline; a test that sets
    // `authorized` itself starts from a session that already exists.
    bool reachable = false, initialized = false, authorized = false;
    std::string cloudUserId = "cloud-user";
    CloudAuthMethod method = CloudAuthMethod::Anonymously;
    CloudAuthProfile profile;
};

// Fixed answers let the first-start test compare name, avatar and country exactly.
class FakeGenerator final : public Data::Users::IUsersAttributesGeneratorGateway {
public:
    void SetGeneratorProperties(const Data::Users::UsersAttributesGeneratorProperties&) override {}
    Task<std::string> GetRandomUserName() override { return Task<std::string>::FromResult("Happy Drop"); }
    Task<std::string> GetRandomUserAvatar() override { return Task<std::string>::FromResult("Avatar_03"); }
    std::string GetCultureCountryCode() override { return "de"; }
};

// Stands in for a use case whose interface has a single Execute to implement. It hands back a copy
// of one stored result on each call, so both Result and Args must be copyable, and it keeps the
// arguments in call order for the tests to count and inspect.
template <typename Interface, typename Result, typename Args>
class FakeCommand final : public Interface {
public:
    explicit FakeCommand(Result result) : result(std::move(result)) {}
    Result Execute(const Args& args) override {
        calls.push_back(args);
        return result;
    }
    Result result;
    std::vector<Args> calls;
};

using Domain::UserIdArgument;
using PushWallets = FakeCommand<Domain::Users::IPushUserWalletsUseCase, Task<std::int32_t>, UserIdArgument>;
using PushInfo = FakeCommand<Domain::Users::IPushUserInfoUseCase, Task<std::int32_t>, UserIdArgument>;
using DeleteProfile = FakeCommand<Domain::Users::IDeleteRemoteClientGameProfileUseCase, Task<std::int32_t>, UserIdArgument>;
using GetProfile = FakeCommand<Domain::Users::IGetRemoteUserGameProfileUseCase,
                               Task<std::optional<Data::Users::Remote::RemoteUserProfile>>, UserIdArgument>;
using SaveProfile = FakeCommand<Domain::Users::ISaveRemoteUserGameProfileUseCase, std::int32_t,
                                Domain::Users::SaveRemoteUserGameProfileUseCaseArgs>;

// Remembers creations only: reading finds no profile, and updates and deletes succeed without
// leaving a trace a test could check.
class RecordingRemoteProfiles final : public Data::Users::Remote::IRemoteUsersProfilesRepository {
public:
    Task<std::optional<Data::Users::Remote::RemoteUserProfile>> GetRemoteUserProfile(
        const Data::Users::Remote::GetRemoteUserGameProfileArgs&) override {
        return Task<std::optional<Data::Users::Remote::RemoteUserProfile>>::FromResult(std::nullopt);
    }
    Task<> CreateRemoteUserProfile(const Data::Users::UserRawData& user,
                                   const std::vector<Core::Entities::UserGameStatisticsItem>& statistics) override {
        // The refusal comes before anything is recorded, so `created` stays empty after a failed
        // creation.
        if (failCreate) return Task<>::FromException(std::make_exception_ptr(Platform::Exception("cloud write refused")));
        created.push_back(user);
        // Holds the number of rows in the latest creation, not the rows themselves.
        createdStatistics = statistics.size();
        return Task<>::CompletedTask();
    }
    Task<> DeleteRemoteUserProfile(const Data::Users::UserRawData&,
                                   const std::vector<Core::Entities::UserGameStatisticsItem>&) override {
        return Task<>::CompletedTask();
    }
    Task<> UpdateRemoteUserProfile(const Data::Users::UserRawData&) override { return Task<>::CompletedTask(); }
    std::vector<Data::Users::UserRawData> created;
    std::size_t createdStatistics = 0;
    bool failCreate = false;
};

// GoogleTest builds a new fixture object for each test, so flags and recorded calls start fresh.
// The fakes exist from construction, while modules and service have to wait for SetUp, after the
// base fixture has prepared the database.
class SignInTest : public VeskDataTests::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0123456789abcdef0123456789abcdef");
        // What the configuration import writes: one game, three statistics (one ignored), coins.
        database->Execute("INSERT INTO GAMES(ID) VALUES('classic');");
        database->Execute("INSERT INTO GAMES_PROPERTIES VALUES('levels','integer','sum'),('moves','long','sum'),"
                          "('tutorial','integer','ignore');");
        // The amount becomes the opening balance of a new wallet, so a first sign-in is expected
        // to give 200 coins.
        AddCurrency("coins", 200);
        clientModule = std::make_shared<Data::Client::DI::ClientDataModule>(databaseCoreModule);
        usersModule = std::make_shared<Data::Users::Local::DI::LocalUsersDataModule>(databaseCoreModule);
        // These three modules are locals because only what they provide is needed after SetUp. The
        // client and users modules are members, since the helpers below ask them for providers
        // again.
        Data::Games::Local::DI::LocalGamesDataModule gamesModule(databaseCoreModule);
        Data::Currencies::Local::DI::LocalCurrenciesDataModule currenciesModule(databaseCoreModule);
        Data::Wallets::Local::DI::LocalWalletsDataModule walletsModule(databaseCoreModule);
        wallets = walletsModule.GetLocalWalletsRepositoryProvider()->Provide();
        service = std::make_shared<Features::Authorization::AuthorizationService>(
            cloud, clientModule->GetClientGatewayProvider()->Provide(),
            gamesModule.GetGamesRepositoryProvider()->Provide(),
            gamesModule.GetGamesPropertiesRepositoryProvider()->Provide(),
            usersModule->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(),
            usersModule->GetLocalUsersRepositoryProvider()->Provide(),
            usersModule->GetLocalUsersProfilesRepositoryProvider()->Provide(), remoteProfiles,
            std::make_shared<FakeGenerator>(),
            currenciesModule.GetLocalCurrenciesRepositoryProvider()->Provide(), wallets, nullptr, nullptr,
            pushWallets, getProfile, std::make_shared<DeleteProfile>(Task<std::int32_t>::FromResult(0)),
            pushInfo, saveProfile,
            usersModule->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide(),
            currenciesModule.GetLocalCurrencyAuthenticatorProvider()->Provide(),
            walletsModule.GetLocalWalletAuthenticatorProvider()->Provide(),
            std::make_shared<Domain::Users::MarkUserProfileDirtyUseCase>(Domain::Users::UserProfileStores{
                // The use case gets its stores from the same modules as the service and the very
                // same wallets repository, so both work on one set of rows.
                usersModule->GetLocalUsersRepositoryProvider()->Provide(),
                usersModule->GetLocalUsersGameStatisticsRepositoryProvider()->Provide(), wallets,
                usersModule->GetLocalUserGameStatisticsItemAuthenticatorProvider()->Provide(),
                walletsModule.GetLocalWalletAuthenticatorProvider()->Provide()}));
    }
    // The identifier was set through a static call and would outlive the fixture; clearing it
    // keeps it from reaching later tests in the same process.
    void TearDown() override { Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt); }

    // Makes the token from the same id and amount that are stored, so the row passes its
    // authenticity check. A test that wants a broken token changes the amount afterwards with
    // plain SQL. An existing id is replaced.
    void AddCurrency(const std::string& id, std::int64_t amount) {
        database->Execute("INSERT OR REPLACE INTO CURRENCIES(ID, START_AMOUNT, TOKEN) VALUES(?, ?, ?);", id, amount,
                          Core::Identifier::CreateToken(Data::Currencies::Local::LocalCurrencyTokenSource(id, amount)));
    }
    // Uses EXPECT because the ASSERT macros can't be used in a function that returns a value.
    Core::Entities::User SignIn() {
        auto task = service->Authorize();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // A missing wallet is recorded as a failure and a default one returned, so the calling test
    // goes on without reading an empty optional.
    LocalWallet WalletOf(const std::string& userId, const std::string& currencyId) {
        auto wallet = wallets->GetLocalWallet(userId, currencyId);
        EXPECT_TRUE(wallet.has_value()) << currencyId;
        return wallet.value_or(LocalWallet());
    }
    // Asks the gateway anew each time, so it shows the id as it stands after a sign-in has moved
    // the user.
    std::string ClientId() { return clientModule->GetClientGatewayProvider()->Provide()->GetUserId(); }
    std::vector<Data::Users::Local::LocalUserGameStatisticsItem> Statistics(const std::string& userId) {
        return usersModule->GetLocalUsersGameStatisticsRepositoryProvider()->Provide()->GetLocalUserGameStatistics(userId);
    }

    TestSupport::LogCapture log;
    std::shared_ptr<FakeCloudAuthorization> cloud = std::make_shared<FakeCloudAuthorization>();
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> wallets;
    std::shared_ptr<RecordingRemoteProfiles> remoteProfiles = std::make_shared<RecordingRemoteProfiles>();
    std::shared_ptr<PushWallets> pushWallets = std::make_shared<PushWallets>(Task<std::int32_t>::FromResult(0));
    std::shared_ptr<PushInfo> pushInfo = std::make_shared<PushInfo>(Task<std::int32_t>::FromResult(0));
    // This command and the remote profiles fake both answer that there is no cloud profile, so a
    // user who signs in looks new to the cloud.
    std::shared_ptr<GetProfile> getProfile =
        std::make_shared<GetProfile>(Task<std::optional<Data::Users::Remote::RemoteUserProfile>>::FromResult(std::nullopt));
    std::shared_ptr<SaveProfile> saveProfile = std::make_shared<SaveProfile>(0);
    std::shared_ptr<Data::Client::DI::ClientDataModule> clientModule;
    std::shared_ptr<Data::Users::Local::DI::LocalUsersDataModule> usersModule;
    // Declared last and therefore destroyed first, while the fakes and modules above still exist.
    std::shared_ptr<Features::Authorization::AuthorizationService> service;
};

}  // namespace

// The cloud is offline by default, so this covers the purely local path: a failed remote sign-in
// must still end with a usable user.
TEST_F(SignInTest, FirstStartOfflineCreatesTheUserWithStatisticsAndWallets) {
    auto user = SignIn();
    EXPECT_EQ(user.Id(), ClientId());
    EXPECT_EQ(user.Id().size(), 36u);
    EXPECT_EQ(user.Name(), "Happy Drop");
    EXPECT_EQ(user.Avatar(), "Avatar_03");
    EXPECT_EQ(user.Country(), "de");

    auto statistics = Statistics(user.Id());
    // Two games times the two properties that aren't ignored, levels and moves, make 4 rows. The
    // size is asserted because an empty list would let the loop below pass without checking a row.
    ASSERT_EQ(statistics.size(), 4u) << "one row per game (the seeded summary and classic) and non-ignored property";
    for (const auto& item : statistics) {
        EXPECT_TRUE(item.IsDirty());
        EXPECT_TRUE(Data::Users::Local::LocalUserGameStatisticsItemAuthenticator().IsAuthentic(item));
        EXPECT_NE(item.StatisticsItem().GamePropertyValue().GamePropertyId(), "tutorial");
    }
    auto userWallets = wallets->GetLocalWallets(user.Id());
    ASSERT_EQ(userWallets.size(), 1u);
    EXPECT_EQ(userWallets[0].Wallet().Balance(), 200);
    EXPECT_TRUE(userWallets[0].IsDirty());
    EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(userWallets[0]));

    // Being offline shows up only in the log; the caller still gets a user.
    EXPECT_TRUE(log.Contains("Authorize remotely error: remote authorization failed!"));
    ASSERT_EQ(pushInfo->calls.size(), 1u) << "the new user is dirty";
    EXPECT_EQ(pushInfo->calls[0].UserId(), user.Id());
}

// The user id is held in several places, so the returned user, the client, the statistics and the
// wallets are each checked for the new one.
TEST_F(SignInTest, FirstAnonymousCloudSignInMovesTheUserToTheCloudIdAndCreatesItsProfile) {
    cloud->reachable = true;
    auto user = SignIn();
    EXPECT_EQ(user.Id(), "cloud-user");
    EXPECT_EQ(ClientId(), "cloud-user");
    EXPECT_EQ(Statistics("cloud-user").size(), 4u) << "statistics follow the user through the cascade";
    EXPECT_EQ(wallets->GetLocalWallets("cloud-user").size(), 1u) << "so do wallets";
    ASSERT_EQ(remoteProfiles->created.size(), 1u);
    EXPECT_EQ(remoteProfiles->created[0].Id(), "cloud-user");
    EXPECT_EQ(remoteProfiles->createdStatistics, 4u);
    // Creating the cloud profile takes the user and statistics but no wallets, so these go through
    // a push of their own.
    ASSERT_EQ(pushWallets->calls.size(), 1u);
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
}

// The id has already moved when the creation fails. The sign-in still succeeds, and the dirty
// flags are what records that the cloud lacks this data.
TEST_F(SignInTest, FailedProfileCreationLeavesTheUserAndStatisticsDirtyForTheNextPush) {
    cloud->reachable = true;
    remoteProfiles->failCreate = true;
    auto user = SignIn();
    EXPECT_EQ(user.Id(), "cloud-user");
    EXPECT_TRUE(remoteProfiles->created.empty());
    EXPECT_TRUE(usersModule->GetLocalUsersRepositoryProvider()->Provide()->GetLocalUser("cloud-user")->IsDirty());
    auto statistics = Statistics("cloud-user");
    ASSERT_FALSE(statistics.empty());
    for (const auto& item : statistics) EXPECT_TRUE(item.IsDirty());
    // Wallets are pushed after a successful creation, as in the test before, but not after a
    // failed one.
    EXPECT_TRUE(pushWallets->calls.empty());
}

// Plain SQL bypasses the repositories, so the changed rows keep the tokens of their former values
// and no longer match them.
TEST_F(SignInTest, TamperedRowsAreResetAndIntactOnesKept) {
    auto user = SignIn();
    // No game is named, so the levels rows of both games are altered while the moves rows stay
    // intact.
    database->Execute("UPDATE USERS_GAMES_STATISTICS SET GAME_PROPERTY_VALUE = '999' WHERE GAME_PROPERTY_ID = 'levels';");
    // Clearing the flag here makes the later dirty check meaningful: only the reset during sign-in
    // can have set it again.
    database->Execute("UPDATE WALLETS SET BALANCE = 1000000, IS_DIRTY = 0 WHERE CURRENCY_ID = 'coins';");
    AddCurrency("gems", 5);
    // Drops the messages of the first sign-in, so the warnings checked below come from the second.
    log.Clear();

    SignIn();
    auto coins = WalletOf(user.Id(), "coins");
    // A wallet that fails its check falls to 0, not back to the start amount of 200.
    EXPECT_EQ(coins.Wallet().Balance(), 0);
    EXPECT_TRUE(coins.IsDirty());
    EXPECT_TRUE(LocalWalletAuthenticator().IsAuthentic(coins));
    EXPECT_TRUE(log.Contains("Validate client wallets warning: '"));
    EXPECT_EQ(WalletOf(user.Id(), "gems").Wallet().Balance(), 5) << "a new currency reaches existing users";
    for (const auto& item : Statistics(user.Id()))
        EXPECT_TRUE(Data::Users::Local::LocalUserGameStatisticsItemAuthenticator().IsAuthentic(item));
    EXPECT_TRUE(log.Contains("Validate user game statistics warning: "));
}

// The token still covers 200 while the row says 5000. Neither amount is used: the wallet is
// created with 0, and the sign-in goes on.
TEST_F(SignInTest, CurrencyWithABrokenTokenGivesNewWalletsOfZero) {
    database->Execute("UPDATE CURRENCIES SET START_AMOUNT = 5000 WHERE ID = 'coins';");
    auto user = SignIn();
    EXPECT_EQ(WalletOf(user.Id(), "coins").Wallet().Balance(), 0);
    EXPECT_TRUE(log.Contains("Create client wallets locally warning: "));
}

// The first sign-in is offline and stores the generated name and avatar, which the provider's
// profile can then replace.
TEST_F(SignInTest, ProviderProfileReplacesNameAndAvatarOnlyWhenSignedInWithAProvider) {
    auto user = SignIn();
    cloud->reachable = true;
    // Sets up a session already in place. Giving it the local user's own id keeps the move to
    // another id out of this test.
    cloud->authorized = true;
    cloud->initialized = true;
    cloud->cloudUserId = user.Id();
    cloud->method = CloudAuthMethod::Google;
    cloud->profile = CloudAuthProfile(user.Id(), "Real Name", "https://avatar", "a@b.c");
    auto signedIn = SignIn();
    EXPECT_EQ(signedIn.Name(), "Real Name");
    EXPECT_EQ(signedIn.Avatar(), "https://avatar");

    // The profile still offers a new name, but the method is now anonymous, so the name stored by
    // the sign-in before must survive.
    cloud->method = CloudAuthMethod::Anonymously;
    cloud->profile = CloudAuthProfile(user.Id(), "Other", "other", "");
    EXPECT_EQ(SignIn().Name(), "Real Name") << "an anonymous user keeps the stored values";
}
