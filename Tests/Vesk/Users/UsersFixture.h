/*
 * Builds the world the user tests run in and offers short helpers to fill and inspect it. Setup
 * goes from the base fixture's cloud objects to a file database, then to the data modules over
 * each, and last to the domain module that joins them; each stage needs the one before it. The
 * local modules share one database module and the remote ones share one cloud module, so what one
 * part writes the others can read. Tests put rows in through the repositories and check results
 * there, by plain SQL, or by reading the cloud document directly.
 */
#pragma once
// A migrated database in a temporary folder beside a signed-in cloud emulator, with the
// real users modules over both, and one game with four statistics.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Core.Database/ColumnValueMapper.h"
#include "Vesk/Vesk.Core.Database/DI/DatabaseCoreModule.h"
#include "Vesk/Vesk.Core.Database/SqlDatabase.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Local/LocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/RemoteUsersDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/RemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/UsersDomainModule.h"

namespace UsersaTests {

namespace VK = Korvashane::Vesk;
namespace VD = Korvashane::Vesk::Core::Database;
using VK::Core::Entities::GamePropertyType;
using VK::Core::Entities::UserGameStatisticsItem;
using VK::Core::Properties::GamePropertyValue;
using VK::Core::Properties::PropertyValue;
using VK::Data::Users::Local::LocalUser;
using VK::Data::Users::Local::LocalUserGameStatisticsItem;
using VK::Data::Users::Local::LocalUserGameStatisticsItemAuthenticator;

// Hands the fixture's own cloud layer to the data modules.
class FixtureCloudModule final : public VK::Core::Cloud::ICloudCoreModule {
public:
    FixtureCloudModule(std::shared_ptr<VK::Core::Cloud::ICloudManager> manager,
                       std::shared_ptr<VK::Core::Cloud::ICloudAuthorization> authorization,
                       std::shared_ptr<VK::Core::Cloud::ICloudStorage> storage)
        : _manager(Constant(std::move(manager))),
          _authorization(Constant(std::move(authorization))),
          _storage(Constant(std::move(storage))) {}

    // The three getters return the same provider object on each call; the wrapped cloud objects
    // are chosen once, in the constructor.
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudManager>>>
    GetCloudManagerProvider() override {
        return _manager;
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudAuthorization>>>
    GetCloudAuthorizationProvider() override {
        return _authorization;
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudStorage>>>
    GetCloudStorageProvider() override {
        return _storage;
    }

private:
    // Wraps an existing object in a provider. The lambda captures the shared pointer by value, so
    // the provider co-owns the object and hands out that same instance instead of building a new
    // one. A null pointer would be passed on unchanged.
    template <typename T>
    static std::shared_ptr<VK::Core::IProvider<std::shared_ptr<T>>> Constant(std::shared_ptr<T> value) {
        return std::make_shared<VK::Core::Provider<std::shared_ptr<T>>>([value] { return value; });
    }
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudManager>>> _manager;
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudAuthorization>>>
        _authorization;
    std::shared_ptr<VK::Core::IProvider<std::shared_ptr<VK::Core::Cloud::ICloudStorage>>> _storage;
};

class UsersFixture : public VeskCloudTests::VeskCloudFixture {
protected:
    // The order matters: the base class must create the cloud objects before they are wrapped, and
    // the database must be initialized before rows are inserted and before the repositories are
    // used.
    void SetUp() override {
        VeskCloudFixture::SetUp();
        auto folder = temp.Path() / "db";
        std::filesystem::create_directories(folder);
        // The factory is stored in the module and may run after this method's locals are gone, so
        // the lambda copies folder rather than referring to it.
        databaseCoreModule = std::make_shared<VD::DatabaseCoreModule>(
            std::function<std::shared_ptr<VD::IDatabase>()>([folder] {
                return std::make_shared<VD::SqlDatabase>(
                    VK::SQLite::SQLiteDatabaseFile{"VeskTestDatabase", {}}, folder);
            }));
        // This local hides the cloud manager inherited from the base fixture, which is why the
        // cloud module below is given this->manager.
        auto manager = databaseCoreModule->GetDatabaseManagerProvider()->Provide();
        manager->Initialize();
        // A fatal assertion leaves SetUp at once, so the inserts below don't run against a
        // database that failed to initialize.
        ASSERT_TRUE(manager->IsInitialized());
        database = databaseCoreModule->GetDatabaseProvider()->Provide();
        database->Execute("INSERT INTO GAMES(ID) VALUES('classic');");
        // Each property has a different value type and a different update method, so tests can
        // tell the rules apart: 'levels' is an integer that sums, 'best' a double that keeps the
        // minimum, 'nick' a string where the last wins, and 'seen' a long that is ignored.
        database->Execute(
            "INSERT INTO GAMES_PROPERTIES(ID, GAME_PROPERTY_TYPE_ID, GAME_PROPERTY_UPDATE_METHOD_ID) VALUES"
            "('levels', 'integer', 'sum'), ('best', 'double', 'min'), ('nick', 'string', 'last'), "
            "('seen', 'long', 'ignore');");

        // Uses the cloud objects the base fixture made, so the remote modules write to the same
        // storage that ReadDocument reads.
        cloudModule = std::make_shared<FixtureCloudModule>(this->manager, authorization, storage);
        localGames = std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(databaseCoreModule);
        clientModule = std::make_shared<VK::Data::Client::DI::ClientDataModule>(databaseCoreModule);
        localUsers = std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(databaseCoreModule);
        remoteUsers = std::make_shared<VK::Data::Users::Remote::DI::RemoteUsersDataModule>(cloudModule);
        domain = std::make_shared<VK::Domain::Users::DI::UsersDomainModule>(
            localGames, localUsers, remoteUsers,
            std::make_shared<VK::Data::Wallets::Local::DI::LocalWalletsDataModule>(databaseCoreModule),
            std::make_shared<VK::Data::Wallets::Remote::DI::RemoteWalletsDataModule>(cloudModule));
        usersRepository = localUsers->GetLocalUsersRepositoryProvider()->Provide();
        statisticsRepository = localUsers->GetLocalUsersGameStatisticsRepositoryProvider()->Provide();
    }

    void TearDown() override {
        // Gives up the fixture's own reference to the database before the base class tears down
        // what it set up.
        database.reset();
        VeskCloudFixture::TearDown();
    }

    // Only the id, the name and the dirty flag vary; the other user fields are fixed, so tests can
    // compare against known values. A test of pushing or syncing has to ask for a dirty user,
    // since the default is clean.
    void AddUser(const std::string& id, const std::string& name = "Brave Otter", bool isDirty = false) {
        usersRepository->AddOrUpdateLocalUser(
            LocalUser(VK::Core::Entities::User(id, name, "a1", "de", 10, 20), isDirty));
    }

    // Builds a statistics row without storing it. With validToken false the row carries the fixed
    // token "BAD" in place of the one computed from its contents, which stands for a row changed
    // behind the application's back.
    static LocalUserGameStatisticsItem Row(const std::string& userId, const std::string& gameId,
                                           const std::string& propertyId, PropertyValue value, bool isDirty,
                                           bool validToken = true) {
        // The item is built first because the token is computed from the finished item; value has
        // been moved from after this line and must not be read again.
        UserGameStatisticsItem item(userId, gameId, GamePropertyValue(propertyId, std::move(value)));
        auto token =
            validToken ? LocalUserGameStatisticsItemAuthenticator().CreateToken(item) : std::string("BAD");
        return LocalUserGameStatisticsItem(item, token, isDirty);
    }
    static PropertyValue Int(std::int32_t value) { return PropertyValue(GamePropertyType::Integer, value); }

    // Scans the user's rows for one game and returns a copy of the first with this property id, so
    // the result outlives the fetched list. No match gives nullopt, which lets a test check that a
    // row is absent.
    std::optional<LocalUserGameStatisticsItem> FindRow(const std::string& userId,
                                                       const std::string& propertyId,
                                                       const std::string& gameId = "classic") {
        for (auto& row : statisticsRepository->GetLocalUserGameStatistics(userId, gameId))
            if (row.StatisticsItem().GamePropertyValue().GamePropertyId() == propertyId)
                return row;
        return std::nullopt;
    }

    // Runs a query with one bound argument and returns its first row. The query must name its
    // result column V, as the mapper looks it up by that name, and must yield at least one row,
    // because at(0) has nothing to return otherwise.
    std::int64_t Scalar(const std::string& sql, const std::string& argument) {
        VD::ColumnValueMapper<std::int64_t> value("V");
        return database->Fetch(sql, value, argument).at(0);
    }

    // The table name is joined into the text because SQL can't bind a table name as a parameter.
    // COUNT(*) yields one row even for an empty table, so at(0) then gives 0. Rows of every user
    // are counted.
    std::int64_t Count(const std::string& table) {
        VD::ColumnValueMapper<std::int64_t> value("V");
        return database->Fetch("SELECT COUNT(*) AS V FROM " + table + ";", value).at(0);
    }

    // Queries the storage directly instead of going through remoteUsers, so a test sees the
    // document as stored and not as the code under test maps it.
    std::shared_ptr<VK::Core::Cloud::IDocument> ReadDocument(const std::string& userId) {
        return Run(storage->CreateQuery("vesk_users")->DocumentQuery(userId)->Execute());
    }

    // Declared first, so it exists before SetUp runs and is destroyed after the modules below it.
    TestSupport::LogCapture log;
    std::shared_ptr<VD::DatabaseCoreModule> databaseCoreModule;
    // The same database the modules work on, kept for seeding and checking by plain SQL.
    std::shared_ptr<VD::IDatabase> database;
    std::shared_ptr<FixtureCloudModule> cloudModule;
    std::shared_ptr<VK::Data::Games::Local::DI::LocalGamesDataModule> localGames;
    std::shared_ptr<VK::Data::Client::DI::ClientDataModule> clientModule;
    std::shared_ptr<VK::Data::Users::Local::DI::LocalUsersDataModule> localUsers;
    std::shared_ptr<VK::Data::Users::Remote::DI::RemoteUsersDataModule> remoteUsers;
    std::shared_ptr<VK::Domain::Users::DI::UsersDomainModule> domain;
    // Both repositories come from localUsers, so they see the rows that the domain module's use
    // cases read and write.
    std::shared_ptr<VK::Data::Users::Local::ILocalUsersRepository> usersRepository;
    std::shared_ptr<VK::Data::Users::Local::ILocalUsersGamesStatisticsRepository> statisticsRepository;
};

}  // namespace UsersaTests
