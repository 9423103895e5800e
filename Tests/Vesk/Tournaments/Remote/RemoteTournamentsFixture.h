/*
 * Start puts one installation in front: it swaps the fixture's database, cloud storage, remote
 * repositories and local module for those of that installation, so the helpers built on them act
 * for whichever player was started last. Publish, ServerWrite and ServerRead take another path and
 * work on the emulator's SQLite file directly, with no player signed in. The static builders make
 * schedules, rows and rewards for tests to publish, store or send. Helpers that go through the
 * database, the storage or the local module need Start first, because those pointers are null
 * until then.
 */
#pragma once
// Installations of players (see VeskInstallations.h) sharing one cloud emulator, each with
// the tournament configuration imported into its database (see TournamentsFixture.h), the
// local tournaments module and the remote tournaments module over its cloud. The operator
// publishes schedules and seasons with the publisher tool; documents no player could write
// are put on the server side.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/DocumentServer.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Core/Time.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TournamentsFixture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Tools/TournamentPublisher/TournamentPublisher.h"
#include "Vesk/Vesk.Data.Tournaments/Local/DI/LocalTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DI/RemoteTournamentsDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromRewardTypeMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentPlayerResultStateMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/DocumentValueFromTournamentSeasonStateMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/RewardTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPeriodTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentPlayerResultStateFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonDurationTypeFromDocumentValueMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/TournamentSeasonStateFromDocumentValueMapper.h"

namespace RemoteTournamentsTests {

namespace VK = Korvashane::Vesk;
namespace Entities = Korvashane::Vesk::Core::Entities;
namespace Local = Korvashane::Vesk::Data::Tournaments::Local;
namespace Remote = Korvashane::Vesk::Data::Tournaments::Remote;
using Config = TestSupport::TournamentsConfiguration;
using Platform::Cloud::MapValue;
using Platform::Cloud::Value;

// The six remote repositories of one installation, as the remote module makes them.
struct RemoteRepositories {
    explicit RemoteRepositories(const std::shared_ptr<VK::Core::Cloud::ICloudCoreModule>& cloudCore)
        : module(cloudCore),
          schedules(module.GetRemoteTournamentsSchedulesRepositoryProvider()->Provide()),
          seasons(module.GetRemoteTournamentsSeasonsRepositoryProvider()->Provide()),
          profiles(module.GetRemoteTournamentsPlayersProfilesRepositoryProvider()->Provide()),
          results(module.GetRemoteTournamentsPlayersResultsRepositoryProvider()->Provide()),
          statistics(module.GetRemoteTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide()),
          rewards(module.GetRemoteTournamentsPlayersRewardsRepositoryProvider()->Provide()) {}

    // Has to stay the first member: members are initialised in the order of their declaration, and
    // the repositories below are obtained from this module. It is also destroyed last, after they
    // have been released.
    Remote::DI::RemoteTournamentsDataModule module;
    std::shared_ptr<Remote::IRemoteTournamentsSchedulesRepository> schedules;
    std::shared_ptr<Remote::IRemoteTournamentsSeasonsRepository> seasons;
    std::shared_ptr<Remote::IRemoteTournamentsPlayersProfilesRepository> profiles;
    std::shared_ptr<Remote::IRemoteTournamentsPlayersResultsRepository> results;
    std::shared_ptr<Remote::IRemoteTournamentsPlayersGamesStatisticsRepository> statistics;
    std::shared_ptr<Remote::IRemoteTournamentsPlayersRewardsRepository> rewards;
};

class RemoteTournamentsFixture : public TestSupport::VeskInstallationsFixture {
protected:
    // Season dates of the published tournament "t1": s1 completed, s2 running, s3 announced,
    // s4 still being set up ("none").
    static constexpr std::int64_t Week = 7 * 24 * 3600;
    // In seconds, like Week, which is 604'800. Season number i + 1 starts at FirstStart + i *
    // Week, so s2 starts at 1'767'830'400.
    static constexpr std::int64_t FirstStart = 1'767'225'600;

    // Goes from the outside in: the repositories and the local module are dropped before the
    // database handle that Start built the local module beside, and the base class tears down the
    // installations last.
    void TearDown() override {
        remote.reset();
        local.reset();
        database.reset();
        VeskInstallationsFixture::TearDown();
    }

    // Returns a fresh JSON value on each call, so a test can change its copy and hand that to
    // Publish without affecting other tests. The state of a season comes from the table by
    // position and is not worked out from its dates or from the clock.
    static nlohmann::json Description() {
        nlohmann::json seasons = nlohmann::json::array();
        const char* states[] = {"completed", "running", "announced", "none"};
        for (int i = 0; i < 4; ++i) {
            std::int64_t start = FirstStart + i * Week;
            // For i = 1 this gives s2 with index 2, "running", announced at 1'767'826'800, started
            // at 1'767'830'400 and ended at 1'768'435'200, which is the very second s3 starts. The
            // seasons thus follow each other without a gap.
            seasons.push_back({{"id", "s" + std::to_string(i + 1)},
                               {"index", i + 1},
                               {"state", states[i]},
                               {"group_time_offset", 600},
                               {"announce_date", start - 3600},
                               {"start_date", start},
                               {"end_date", start + Week}});
        }
        // The announce time of 3600 and the group offset of 600 repeat what the seasons above were
        // built with, and one "week" is the Week added to each start. Change them together, or the
        // tournament and its seasons disagree.
        return {{"tournament",
                 {{"id", Config::TournamentId},
                  {"period", "once_in_a_week"},
                  {"season_duration_type", "week"},
                  {"is_active", true},
                  {"start_date", FirstStart},
                  {"season_announce_time", 3600},
                  {"season_duration", 1},
                  {"season_group_time_offset", 600}}},
                {"seasons", seasons}};
    }
    // The single place that names the server's database, so that publishing and the operator's
    // reads and writes land in the same file.
    std::filesystem::path ServerFile() const { return temp / "cloud_server.sqlite"; }
    void Publish(const nlohmann::json& description = Description()) {
        Korvashane::Tools::TournamentPublisher::PublishToFile(description, ServerFile());
    }
    // A document put on the server side, past the players' rules (as the operator or a
    // tampering client would leave it).
    void ServerWrite(const std::string& path, MapValue fields) {
        // The path is the full one, collection and document id together, and may lead through a
        // user's document to a collection beneath it, as in
        // "vesk_users/<user>/tournaments_seasons_rewards/<id>".
        Operator().Commit({{path, std::move(fields)}}, "operator");
    }
    // Empty when there is no document at the path. As no player's rules apply, a test can check
    // documents here that the signed-in player may not read.
    std::optional<Platform::Cloud::StoredDocument> ServerRead(const std::string& path) {
        return Operator().Get(path, "operator");
    }
    Platform::Cloud::ServerOperator Operator() {
        // A new server is opened over the file on each call, so nothing is carried from one call
        // to the next except what the file holds. The allow-all rules belong to this server object
        // alone; players' writes still meet the rules of their own connection.
        return Platform::Cloud::ServerOperator(std::make_shared<Platform::Cloud::DocumentServer>(
            std::make_shared<Platform::Cloud::SQLiteServerStorage>(ServerFile()),
            Platform::Cloud::SecurityRules::AllowAll()));
    }

    // A start of the game on the installation, signed in as `uid` (anonymously when absent),
    // with the tournament configuration and the user stored.
    std::string Start(TestSupport::VeskInstallation& installation,
                      const std::optional<std::string>& uid = {}) {
        // The repositories of the previous start are let go before the installation starts again,
        // so none of them outlives the session it was made for.
        remote.reset();
        local.reset();
        auto userId = installation.StartSignedIn(uid);
        database = installation.Database();
        // Only the first start of an installation finds the table empty. Starting it again, as a
        // player returning to the device does, keeps the rows already there and neither imports
        // nor adds the user twice.
        if (Count("SELECT COUNT(*) AS V FROM TOURNAMENTS;") == 0) {
            // An ASSERT that fails inside Import leaves only Import, so it is checked for here.
            // The EXPECT form is needed because the ASSERT macros work only in functions returning
            // void, and it lets Start carry on to its return value.
            EXPECT_NO_FATAL_FAILURE(Config::Import(database, installation.Folder() / "assets"));
            installation.AddUser(userId);
        }
        // Taken after the sign-in, so the storage, the remote repositories and the local module
        // all belong to the installation just started.
        storage = installation.cloudCore->GetCloudStorageProvider()->Provide();
        remote = std::make_unique<RemoteRepositories>(installation.cloudCore);
        local = std::make_shared<Local::DI::LocalTournamentsDataModule>(installation.databaseCore);
        return userId;
    }

    std::int64_t Count(const std::string& query) { return Config::Count(*database, query); }
    auto Seasons() { return local->GetTournamentsSeasonsRepositoryProvider()->Provide(); }
    auto Results() { return local->GetLocalTournamentsPlayersResultsRepositoryProvider()->Provide(); }
    auto Rewards() { return local->GetLocalTournamentsPlayersRewardsRepositoryProvider()->Provide(); }
    auto Statistics() {
        return local->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide();
    }
    // Seasons the local rows below may refer to, beside the running "s1" of the configuration.
    void StoreSeasons(std::initializer_list<const char*> ids) {
        std::vector<Entities::TournamentSeason> seasons;
        // Indexes count up from 10 within one call: two ids get 10 and 11. A second call begins at
        // 10 again, so seasons that need distinct indexes must be stored together.
        std::int32_t index = 10;
        for (const auto* id : ids)
            seasons.emplace_back(id, index++, Config::TournamentId, Entities::TournamentSeasonState::Running,
                                 0, 1, 2, 3);
        Seasons()->AddOrUpdate(seasons);
    }
    // A result row of the user with the token this device makes, or an empty one.
    static Local::LocalTournamentPlayerResult ResultRow(const std::string& userId,
                                                        const std::string& seasonId,
                                                        Entities::TournamentPlayerResultState state,
                                                        bool isDirty, bool withToken = true) {
        // The token is computed from this very result. A test that wants a row whose token does
        // not fit has to change the values after the token was made.
        Entities::TournamentPlayerResult result(userId, Config::TournamentId, seasonId, state, 100, 200);
        return {result,
                withToken ? Local::LocalTournamentPlayerResultAuthenticator().CreateToken(result) : "",
                isDirty};
    }
    // The reward type decides which id is filled: a currency reward has no catalog item id, and
    // the catalog item reward below has no currency id.
    static Entities::PlainReward CoinsReward(std::int32_t amount) {
        return Entities::PlainReward(Entities::RewardType::Currency, std::nullopt,
                                     std::string(Config::CurrencyId), amount);
    }
    static Entities::PlainReward BottleReward() {
        return Entities::PlainReward(Entities::RewardType::CatalogItem, std::string(Config::CatalogItemId),
                                     std::nullopt, 1);
    }
    static Local::LocalPlainTournamentPlayerReward RewardRow(const std::string& userId,
                                                             const std::string& seasonId,
                                                             const std::string& propertyId,
                                                             std::int32_t place, Entities::PlainReward reward,
                                                             bool isDirty, bool withToken = true,
                                                             std::int64_t receivedAt = 50) {
        Entities::PlainTournamentPlayerReward row(userId, Config::TournamentId, seasonId, Config::GameId,
                                                  propertyId, place, std::move(reward), receivedAt);
        // Made from the finished row, after the reward has been moved into it, so the token is
        // computed with the place, the reward and the received time in place.
        auto token = withToken ? Local::LocalTournamentPlayerRewardAuthenticator().CreateToken(row) : "";
        return {row, token, isDirty};
    }
    // The document as the server holds it, read by the signed-in player.
    std::shared_ptr<VK::Core::Cloud::IDocument> Document(const std::string& collection,
                                                         const std::string& id) {
        // Goes through the player's own storage and so under the security rules, unlike
        // ServerRead.
        return Run(storage->CreateQuery(collection)->DocumentQuery(id)->Execute());
    }
    // The emulator's server takes its time from the clock, which stands still in these tests.
    static std::int64_t Now() {
        // The cast cuts off fractions, leaving the whole seconds that Timestamp::FromUnixSeconds
        // takes.
        return std::chrono::duration_cast<std::chrono::seconds>(Platform::Time::UtcNow().time_since_epoch())
            .count();
    }
    static void ExpectServerTime(std::int64_t seconds, const char* what) {
        // Exact equality, with no tolerance, works only because the clock does not move between
        // the write and this check.
        EXPECT_EQ(seconds, Now()) << what;
    }
    // Gives back the message of the exception so that the caller can compare it. Something thrown
    // that does not derive from std::exception passes through to the test.
    template <typename Action>
    static std::string Failure(Action&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        // Reached only when the action returned normally. The failure is recorded without ending
        // the test, and the caller goes on with an empty message.
        ADD_FAILURE() << "nothing was raised";
        return {};
    }

    // This and the three members below are replaced together by Start. A test that needs something
    // from an earlier installation after the next Start must keep its own copy of the pointer.
    std::shared_ptr<VK::Core::Database::IDatabase> database;
    std::shared_ptr<VK::Core::Cloud::ICloudStorage> storage;
    std::unique_ptr<RemoteRepositories> remote;
    std::shared_ptr<Local::DI::LocalTournamentsDataModule> local;
};

}  // namespace RemoteTournamentsTests
