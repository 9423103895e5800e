// The server lost the player's account and the device signed in to a new one: the sign-in moves
// the device's rows to the new cloud user, and one ordinary sync then has to put all of them
// there, not only what changed since the last push. Real modules over an installation's files,
// the cloud emulator's server file deleted in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Platform/CloudOperator/ServerOperator.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/VeskGameStart.h"
#include "Tests/Vesk/Sync/SyncFixture.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerRewardAuthenticator.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"

namespace SyncTests {
namespace {

namespace Entities = VK::Core::Entities;
namespace TL = VK::Data::Tournaments::Local;

constexpr const char* kItem = "Bottle_02";
constexpr const char* kRewardProperty = "levels_completed";
constexpr std::int64_t kJoinedAt = 1000;

// Every table that holds a record of the player with a dirty flag, and the column naming the user.
const std::pair<const char*, const char*> kPlayerTables[] = {
    {"USERS", "ID"},
    {"USERS_GAMES_STATISTICS", "USER_ID"},
    {"WALLETS", "USER_ID"},
    {"USERS_INVENTORY_ITEMS", "USER_ID"},
    {"DAILY_CHALLENGES_DAYS_RESULTS", "USER_ID"},
    {"DAILY_CHALLENGES_GAMES_SAVES", "DAILY_CHALLENGE_DAY_RESULT_USER_ID"},
    {"DAILY_CHALLENGES_MONTHS_RESULTS", "USER_ID"},
    {"DAILY_CHALLENGES_USERS_MONTHS_REWARDS", "USER_ID"},
    {"TOURNAMENTS_PLAYERS", "USER_ID"},
    {"TOURNAMENTS_PLAYERS_GAMES_STATISTICS", "USER_ID"},
    {"TOURNAMENTS_PLAYERS_RESULTS", "USER_ID"},
    {"TOURNAMENTS_PLAYERS_REWARDS", "USER_ID"},
};

class NewAccountSyncTest : public TestSupport::VeskInstallationsFixture {
protected:
    void TearDown() override {
        Close();
        VeskInstallationsFixture::TearDown();
    }

    // A start of the game on the first installation, signed in through the real sign-in.
    VK::Core::Entities::User StartAndSignIn() {
        Close();
        start = std::make_unique<TestSupport::VeskGameStart>(first);
        Run(start->initialization->GetInitializationServiceProvider()->Provide()->Initialize(
            TestSupport::ShippedConfiguration()));
        auto user = Run(start->authorization->GetAuthorizationServiceProvider()->Provide()->Authorize());
        stack = std::make_unique<SyncStack>(first);
        return user;
    }
    void Close() {
        stack.reset();
        start.reset();
        first.cloudCore.reset();
        first.databaseCore.reset();
        VK::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }
    // The server's file is gone: the next start finds a server that knows no account.
    void LoseTheAccount() {
        Close();
        const auto serverFile = temp / "cloud_server.sqlite";
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(std::filesystem::path(serverFile).concat(suffix));
    }

    // What the player has done: three days completed in two months, January's reward taken, an
    // item granted, coins earned, a tournament season joined and played, with a result and a
    // reward.
    void Play(const std::string& userId) {
        auto database = first.Database();
        database->Execute(
            "INSERT OR IGNORE INTO TOURNAMENTS_SEASONS(ID, SEASON_INDEX, TOURNAMENT_ID, TOURNAMENT_SEASON_STATE_ID, "
            "ANNOUNCE_DATE, START_DATE, END_DATE, GROUP_TIME_OFFSET) VALUES (?, 1, ?, 'running', 0, 0, 4000000000, 600);",
            std::string(kSeason), std::string(kTournament));
        for (auto [month, day] : {std::pair{1u, 5u}, {1u, 6u}, {2u, 3u}})
            stack->service->SaveDailyChallengeResult(DF::SaveDailyChallengeResultArgs(
                Utc(2026, month, day, 15, 30), 100, kGame, "{\"day\":" + std::to_string(day) + "}"));
        auto& dc = *stack->dc.local;
        dc.GetLocalDcUsersMonthsRewardsRepositoryProvider()->Provide()->AddOrUpdateLocalDcUsersMonthsRewards(
            {DL::LocalDcUserMonthReward(userId, MonthKey(2026, 1),
                                        dc.GetLocalDcUserMonthRewardAuthenticatorProvider()->Provide()->CreateToken(
                                            MonthKey(2026, 1)),
                                        true)});
        stack->Inventory()->AddOrUpdateLocalInventoryItems({DI::Local::LocalInventoryItemRawData(
            userId, kItem, 3, stack->InventoryAuthenticator()->CreateToken(kItem, 3), 1000, 1000, true)});
        stack->EditBalance()->Execute({userId, "coins", 25});

        auto& tournaments = *stack->localTournaments;
        // Joined as a registration leaves it once its profile write went out.
        tournaments.GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
            TL::RawLocalTournamentPlayer(userId, kTournament, kSeason, kJoinedAt, false));
        stack->tournaments->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
            {userId, kTournament, kSeason, kGame,
             {{kTimeProperty, VK::Core::Properties::PropertyValue(Entities::GamePropertyType::Double, 7.5)}}});
        Entities::TournamentPlayerResult result(userId, kTournament, kSeason, Entities::TournamentPlayerResultState::Processed,
                                                100, 200);
        tournaments.GetLocalTournamentsPlayersResultsRepositoryProvider()->Provide()->AddOrUpdate(
            {TL::LocalTournamentPlayerResult(result, TL::LocalTournamentPlayerResultAuthenticator().CreateToken(result), true)});
        Entities::PlainTournamentPlayerReward reward(
            userId, kTournament, kSeason, kGame, kRewardProperty, 2,
            Entities::PlainReward(Entities::RewardType::Currency, std::nullopt, std::string("coins"), 50), 300);
        tournaments.GetLocalTournamentsPlayersRewardsRepositoryProvider()->Provide()->AddOrReplace(
            {TL::LocalPlainTournamentPlayerReward(reward, TL::LocalTournamentPlayerRewardAuthenticator().CreateToken(reward),
                                                  true)});
    }

    // The pushes of the player's records as the tree runs them, each awaited.
    void Sync(const std::string& userId) {
        SettleCloud();
        const VK::Domain::UserIdArgument player(userId);
        auto& dc = *stack->dc.domain;
        Run(dc.GetPushDcDaysResultsUseCaseProvider()->Provide()->Execute(player));
        Run(dc.GetPushDcGameSavesUseCaseProvider()->Provide()->Execute(player));
        Run(dc.GetPushDcMonthsSummariesUseCaseProvider()->Provide()->Execute(player));
        Run(stack->InventoryPush()->Execute(player));
        Run(stack->WalletsPush()->Execute(player));
        auto& tournaments = *stack->tournaments;
        Run(tournaments.GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide()->Execute(
            {userId, kTournament, kSeason}));
        Run(tournaments.GetPushTournamentPlayerResultsUseCaseProvider()->Provide()->Execute({userId, false}));
        Run(tournaments.GetPushTournamentPlayerRewardsUseCaseProvider()->Provide()->Execute({userId, false}));
        // The season entry's join goes with the player's profile, as the registration sends it.
        auto& local = *stack->localTournaments;
        Run(VK::Domain::Tournaments::CreateRemoteTournamentPlayerProfileUseCase(
                first.Database(), local.GetLocalTournamentsPlayersRepositoryProvider()->Provide(),
                local.GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(),
                local.GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide(),
                local.GetLocalTournamentsPlayersResultsRepositoryProvider()->Provide(),
                DT::Remote::DI::RemoteTournamentsDataModule(first.cloudCore)
                    .GetRemoteTournamentsPlayersProfilesRepositoryProvider()
                    ->Provide(),
                local.GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
                local.GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide(),
                VK::Data::Games::Local::DI::LocalGamesDataModule(first.databaseCore)
                    .GetGamesPropertiesRepositoryProvider()
                    ->Provide())
                .Execute({userId, kTournament, kSeason, false}));
        SettleCloud();
    }

    // The sign-in writes the new account's profile, then pushes the wallets, without being
    // awaited; a busy machine runs the emulator's thread late, so the wait is on the real clock.
    bool AwaitProfileInTheCloud(const std::string& userId) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        Platform::Cloud::ServerOperator server(App()->Server());
        while (!server.Get("vesk_users/" + userId, userId)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            SettleCloud();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        SettleCloud();
        return true;
    }

    // "TABLE: n" for each table holding rows of the user with that flag.
    std::vector<std::string> RowsFlagged(const std::string& userId, bool dirty) {
        std::vector<std::string> flagged;
        for (const auto& [table, column] : kPlayerTables) {
            VD::ColumnValueMapper<std::int64_t> count("V");
            auto n = first.Database()
                         ->Fetch(std::string("SELECT COUNT(*) AS V FROM ") + table + " WHERE " + column +
                                     " = ? AND IS_DIRTY = ?;",
                                 count, userId, dirty ? 1 : 0)
                         .at(0);
            if (n > 0) flagged.push_back(std::string(table) + ": " + std::to_string(n));
        }
        return flagged;
    }

    // Everything the player has, as the server holds it for `userId`; empty when all is there.
    std::vector<std::string> MissingFromTheCloud(const std::string& userId) {
        std::vector<std::string> missing;
        auto cloud = CloudState::Read(App(), userId);
        Platform::Cloud::ServerOperator server(App()->Server());
        const auto path = "vesk_users/" + userId + "/";
        const auto gameSaveData = [&](const std::string& day) -> std::string {
            auto document = server.Get(path + "daily_challenges_results/" + day, userId);
            if (!document) return "";
            auto game = document->fields.find("game");
            if (game == document->fields.end() || !game->second.AsMap().contains("data")) return "";
            return game->second.AsMap().at("data").AsString();
        };
        for (const auto& [day, data] : {std::pair{"2026-1-5", "{\"day\":5}"}, {"2026-1-6", "{\"day\":6}"},
                                        {"2026-2-3", "{\"day\":3}"}}) {
            if (cloud.days[day] != 100) missing.push_back(std::string("the completed day ") + day);
            if (gameSaveData(day) != data) missing.push_back(std::string("the game save of ") + day);
        }
        std::multiset<std::int32_t> months;
        for (const auto& [id, count] : cloud.months) months.insert(count);
        if (months != std::multiset<std::int32_t>{1, 2}) missing.push_back("the two months' completed days");
        bool rewardTaken = false;
        Platform::Cloud::QueryCriteria summaries;
        summaries.collectionPath = path + "daily_challenges_summary";
        for (const auto& document : server.RunQuery(summaries, userId)) {
            auto taken = document.fields.find("reward_taken");
            rewardTaken = rewardTaken || (taken != document.fields.end() && taken->second.AsBoolean());
        }
        if (!rewardTaken) missing.push_back("January's reward taken");
        if (cloud.inventory[kItem] != 3) missing.push_back("the inventory");
        if (cloud.wallets["coins"] != 225) missing.push_back("the coins wallet at 225");
        if (cloud.bestTime != 7.5) missing.push_back("the season entry's statistic");
        auto entry = server.Get(std::string("vesk_tournaments_seasons_players/") + kSeason + "-" + userId, userId);
        if (!entry || !entry->fields.contains("user_id") || entry->fields.at("user_id").AsString() != userId)
            missing.push_back("the season entry's join");
        if (!server.Get(path + "tournaments_seasons_results/" + kSeason, userId)) missing.push_back("the season's result");
        if (!server.Get(path + "tournaments_seasons_rewards/" + std::string(kSeason) + "-" + kGame + "-" + kRewardProperty + "-2",
                        userId))
            missing.push_back("the season's reward");
        auto profile = server.Get("vesk_users/" + userId, userId);
        if (!profile || !profile->fields.contains("name")) missing.push_back("the profile");
        return missing;
    }

    static std::shared_ptr<Platform::Cloud::CloudApp> App() { return Platform::Cloud::CloudApp::DefaultInstance(); }

    std::unique_ptr<TestSupport::VeskGameStart> start;
    std::unique_ptr<SyncStack> stack;
};

TEST_F(NewAccountSyncTest, AfterTheServerLostTheAccountOneSyncPutsEveryRecordIntoTheNewOne) {
    const auto player = StartAndSignIn();
    ASSERT_TRUE(AwaitProfileInTheCloud(player.Id()));
    Play(player.Id());
    Sync(player.Id());
    ASSERT_EQ(MissingFromTheCloud(player.Id()), std::vector<std::string>{}) << "the first account has it all";
    ASSERT_EQ(RowsFlagged(player.Id(), true), std::vector<std::string>{}) << "and every row is pushed";

    LoseTheAccount();
    const auto user = StartAndSignIn();
    ASSERT_NE(user.Id(), player.Id()) << "a new account";
    EXPECT_EQ(user.Name(), player.Name());
    ASSERT_TRUE(AwaitProfileInTheCloud(user.Id()));
    Sync(user.Id());
    EXPECT_EQ(MissingFromTheCloud(user.Id()), std::vector<std::string>{}) << "one sync puts it all in the new account";
    EXPECT_EQ(RowsFlagged(user.Id(), true), std::vector<std::string>{});

    // Only the move marks: the next start finds nothing to send again.
    const auto again = StartAndSignIn();
    EXPECT_EQ(again.Id(), user.Id());
    SettleCloud();
    EXPECT_EQ(RowsFlagged(user.Id(), true), std::vector<std::string>{});
}

// A device that only pulled the days of its months holds them without the months' rows. Moved to a
// new account, the completed days it holds have to bring their months: the new account's months
// count every one of them, and nothing is left to send.
TEST_F(NewAccountSyncTest, ANewAccountsMonthsCountTheCompletedDaysOfADeviceThatHeldNoMonthRows) {
    const auto player = StartAndSignIn();
    ASSERT_TRUE(AwaitProfileInTheCloud(player.Id()));
    Play(player.Id());
    Sync(player.Id());
    ASSERT_EQ(first.Database()->Execute("DELETE FROM DAILY_CHALLENGES_MONTHS_RESULTS WHERE USER_ID = ?;", player.Id()),
              2);

    LoseTheAccount();
    const auto user = StartAndSignIn();
    ASSERT_NE(user.Id(), player.Id());
    ASSERT_TRUE(AwaitProfileInTheCloud(user.Id()));
    Sync(user.Id());
    EXPECT_EQ(CloudState::Read(App(), user.Id()).months,
              (std::map<std::string, std::int32_t>{{"2026-1", 2}, {"2026-2", 1}}));
    EXPECT_EQ(RowsFlagged(user.Id(), true), std::vector<std::string>{});
}

// The marking on its own, over the rows a player has after a sync: every clean row of the player
// becomes dirty, once however often it runs, except the rows whose token fails, which are not the
// player's and keep their flag; another player's rows (a leaderboard's) are left alone.
TEST_F(NewAccountSyncTest, MarkingFlagsEveryRowOfThePlayerWhoseTokenVerifiesAndNoOther) {
    const auto player = StartAndSignIn();
    ASSERT_TRUE(AwaitProfileInTheCloud(player.Id()));
    Play(player.Id());
    Sync(player.Id());
    ASSERT_EQ(RowsFlagged(player.Id(), true), std::vector<std::string>{});

    const std::string rival = "rival-of-the-leaderboard";
    first.AddUser(rival);
    auto& tournaments = *stack->localTournaments;
    tournaments.GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
        TL::RawLocalTournamentPlayer(rival, kTournament, kSeason, kJoinedAt, false));
    // One row of each table with a token is no longer the player's.
    auto database = first.Database();
    std::vector<std::string> forged;
    for (const auto& [table, column] : kPlayerTables) {
        if (std::string(table) == "USERS" || std::string(table) == "TOURNAMENTS_PLAYERS") continue;
        ASSERT_EQ(database->Execute(std::string("UPDATE ") + table + " SET TOKEN = 'forged' WHERE rowid = (SELECT MIN(rowid) FROM " +
                                        table + " WHERE " + column + " = ?);",
                                    player.Id()),
                  1)
            << table;
        forged.push_back(std::string(table) + ": 1");
    }

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "marked once" : "marked twice");
        EXPECT_EQ(start->markUserRecords->Provide()->Execute(VK::Domain::UserIdArgument(player.Id())), 0);
        EXPECT_EQ(RowsFlagged(player.Id(), false), forged) << "only the forged rows stay clean";
        EXPECT_EQ(RowsFlagged(rival, true), std::vector<std::string>{});
    }
    const auto dirty = RowsFlagged(player.Id(), true);
    for (const char* expected : {"USERS: 1", "TOURNAMENTS_PLAYERS: 1", "DAILY_CHALLENGES_DAYS_RESULTS: 2",
                                 "DAILY_CHALLENGES_GAMES_SAVES: 2", "DAILY_CHALLENGES_MONTHS_RESULTS: 1"})
        EXPECT_NE(std::find(dirty.begin(), dirty.end(), expected), dirty.end()) << expected;
}

}  // namespace
}  // namespace SyncTests
