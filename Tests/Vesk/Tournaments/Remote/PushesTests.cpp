/*
 * Pushes locally stored tournament results, rewards, statistics and profiles to the cloud emulator
 * and checks what was sent and which dirty flags are left. A test stores rows through the local
 * repositories, runs a push use case over them and the remote repositories, then compares the
 * local rows with the server's documents. The first group of tests awaits a push to its end; the
 * second holds cloud operations, so that rows can be looked at and changed before the answer.
 * Injected failures and held operations live in the shared default `CloudApp`, so they have to be
 * cleared or released before a push that should succeed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"
#include "Vesk/Vesk.Data.Games/Local/DI/LocalGamesDataModule.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveTournamentPlayerRewardsUseCase.h"

using namespace RemoteTournamentsTests;
using Entities::GamePropertyType;
using Entities::TournamentPlayerResultState;
using Platform::Cloud::CloudErrorCode;
using Platform::Cloud::CloudOperation;
using VK::Core::Properties::PropertyValue;
namespace Domain = Korvashane::Vesk::Domain::Tournaments;

namespace {

// The helpers act for the one user that `SetUp` starts, so rows, arguments and server paths agree
// on `userId`. The push helpers build a new use case for each call; what carries over from one
// push to the next is in the repositories.
class PushesTest : public RemoteTournamentsFixture {
protected:
    void SetUp() override {
        RemoteTournamentsFixture::SetUp();
        // The rows and paths below are built from this id, so it has to be set before a helper is
        // used.
        userId = Start(first);
        // Tests also write rows for these three seasons, so they are stored before a test body
        // runs.
        StoreSeasons({"s2", "s3", "s4"});
    }

    // The answer is false both when nothing dirty is left and when the write fails. A test that
    // must tell the two apart has to look at the dirty flags as well.
    bool PushResults() {
        return Run(Domain::PushTournamentPlayerResultsUseCase(
                       Results(), remote->results,
                       local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
                       .Execute({userId, true}));
    }
    // Answers false when the write fails, and also when the dirty rows have no valid token among
    // them, as with the lone s2 row further down.
    bool PushRewards() {
        return Run(Domain::PushTournamentPlayerRewardsUseCase(
                       Rewards(), remote->rewards,
                       local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
                       .Execute({userId, false}));
    }
    // Covers the one season `Config::SeasonId`, whereas the results and rewards pushes take
    // several seasons at once. With only clean rows it answers true, where `PushResults` answers
    // false.
    bool PushStatistics() {
        return Run(StatisticsPush().Execute({userId, Config::TournamentId, Config::SeasonId}));
    }
    // Shared, because the statistics push takes this use case as one of its own dependencies; the
    // profile tests also run it directly.
    std::shared_ptr<Domain::CreateRemoteTournamentPlayerProfileUseCase> ProfilePush() {
        return std::make_shared<Domain::CreateRemoteTournamentPlayerProfileUseCase>(
            database, local->GetLocalTournamentsPlayersRepositoryProvider()->Provide(),
            local->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(), Statistics(), Results(),
            remote->profiles, local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
            local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide(), GamesProperties());
    }
    // The module is a temporary, so the returned shared pointer is what keeps the repository alive
    // for the use case that receives it.
    std::shared_ptr<VK::Data::Games::Local::IGamesPropertiesRepository> GamesProperties() {
        return VK::Data::Games::Local::DI::LocalGamesDataModule(first.databaseCore)
            .GetGamesPropertiesRepositoryProvider()
            ->Provide();
    }
    Domain::PushTournamentSeasonStatisticsUseCase StatisticsPush() {
        return Domain::PushTournamentSeasonStatisticsUseCase(
            Statistics(), remote->statistics,
            local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
            local->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(), ProfilePush(), GamesProperties());
    }
    // A missing row is recorded as a failure and then reads as clean. An
    // `EXPECT_FALSE(IsDirty(...))` therefore can't pass unnoticed on a row that was lost.
    bool IsDirty(const std::string& seasonId) {
        auto row = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, seasonId);
        EXPECT_TRUE(row) << seasonId;
        return row && row->IsDirty();
    }
    // Adds up the rows' own flags instead of taking the size of the list, because the read can
    // take clean groups of a dirty season along. With place 2 clean and place 3 dirty in s1 the
    // count is 1, even if both rows are returned.
    std::size_t DirtyRewards() {
        std::size_t dirty = 0;
        for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, true))
            dirty += row.IsDirty();
        return dirty;
    }
    // A result document is named by its season alone, such as "s1". A reward document adds game,
    // property and place, such as "s1-summary-score-2".
    std::string ResultsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_results/"; }
    std::string RewardsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_rewards/"; }
    // Injects a failure for three kinds of write, so a test need not know which of them a push
    // uses. Failures for the other kinds may still be waiting afterwards, which is why tests clear
    // them before a push that has to succeed.
    static void FailNextWrites() {
        for (auto operation : {CloudOperation::CommitBatch, CloudOperation::SetDocument, CloudOperation::CommitTransaction})
            Platform::Cloud::CloudApp::DefaultInstance()->InjectFailure(operation, CloudErrorCode::Unavailable);
    }
    // The token is made from the item without the dirty flag, so a push can clear the flag and
    // leave the token valid.
    Local::LocalTournamentPlayerGameStatisticsItem Score(std::int64_t value, bool isDirty) {
        Entities::TournamentPlayerGameStatisticsItem item(
            Entities::UserGameStatisticsItem(
                userId, Config::GameId,
                VK::Core::Properties::GamePropertyValue(Config::ScoreProperty,
                                                        PropertyValue(GamePropertyType::Long, value))),
            Config::TournamentId, Config::SeasonId);
        return {item, Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().CreateToken(item),
                isDirty};
    }

    // Empty until `SetUp` has run.
    std::string userId;
};

// Mixes rows that can be sent with rows that can't, and expects one push to deal with all four of
// them.
TEST_F(PushesTest, AFailedOrForgedResultDoesNotStopThePushOfTheOthers) {
    // The last `false` gives s3 a token that does not match, and s2 is in a state the cloud has no
    // text for. The good rows s1 and s4 stand on either side of them, so a push that gave up at
    // the first bad row would lose s4.
    Results()->AddOrUpdate({ResultRow(userId, "s1", TournamentPlayerResultState::Pending, true),
                            ResultRow(userId, "s2", TournamentPlayerResultState::Failed, true),
                            ResultRow(userId, "s3", TournamentPlayerResultState::Confirmed, true, false),
                            ResultRow(userId, "s4", TournamentPlayerResultState::Processed, true)});
    // Opened before the push, since the message about the failed state is logged while the push
    // runs.
    TestSupport::LogCapture log;
    EXPECT_TRUE(PushResults());
    EXPECT_TRUE(ServerRead(ResultsPath() + "s1"));
    EXPECT_TRUE(ServerRead(ResultsPath() + "s4"));
    EXPECT_FALSE(ServerRead(ResultsPath() + "s2")) << "the cloud has no text for a failed result";
    EXPECT_FALSE(ServerRead(ResultsPath() + "s3")) << "its token fails";
    EXPECT_TRUE(log.Contains("Failed is not supported!"));
    // The two rows that were not sent lose their flags as well, so later pushes do not try them
    // again. Rewards differ: a group without a valid row keeps its flag.
    for (const char* season : {"s1", "s2", "s3", "s4"})
        EXPECT_FALSE(IsDirty(season)) << season;
    EXPECT_FALSE(PushResults()) << "nothing dirty is left";
}

// Makes one row of each kind dirty, lets each push fail once and then repeats it. Nothing is saved
// again in between, so the second round can only work from flags that survived the first.
TEST_F(PushesTest, FailedPushesLeaveWhatTheyFailedToSendDirtyForTheNextPush) {
    // Goes through the save use case instead of straight into the repository, so the token made on
    // saving has to be one that the push accepts.
    Domain::SaveTournamentPlayerResultsUseCase(
        Results(), local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
        .Execute({{Entities::TournamentPlayerResult(userId, Config::TournamentId, "s1",
                                                    TournamentPlayerResultState::Pending, 1, 2)},
                  true});
    // Place 2 of s1 decides the document name that is read back at the end, "s1-summary-score-2".
    Domain::SaveTournamentPlayerRewardsUseCase(
        Rewards(), local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
        .Execute({{Entities::TournamentPlayerReward(
                      userId, Config::TournamentId, "s1", Config::GameId, Config::ScoreProperty, 2,
                      Entities::Reward(Entities::RewardType::Currency, std::nullopt,
                                       Entities::Currency(Config::CurrencyId, 200), 50),
                      60)},
                  true});
    // Statistics alone never make an entry in the cloud, so the player's join is stored before
    // they are pushed.
    local->GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, 5, false));
    Statistics()->AddOrUpdate({Score(40, true)});
    // An assertion that ends the test, because "still dirty" after a failed push means nothing if
    // the row was not dirty before it.
    ASSERT_TRUE(IsDirty("s1"));
    ASSERT_EQ(DirtyRewards(), 1u);

    // Injected anew before each of the three pushes, so each meets a failure whatever the one
    // before has used up.
    FailNextWrites();
    TestSupport::LogCapture log;
    EXPECT_FALSE(PushResults());
    FailNextWrites();
    EXPECT_FALSE(PushRewards());
    FailNextWrites();
    EXPECT_FALSE(PushStatistics());
    // One warning for each failed push makes three; more are allowed.
    EXPECT_GE(log.Count(Platform::LogLevel::Warning), 3u);
    EXPECT_TRUE(IsDirty("s1")) << "sent with the next push";
    EXPECT_EQ(DirtyRewards(), 1u);
    // One statistic was stored, so it is the first row. If the failed push had dropped it, `at`
    // would throw and the test would fail.
    EXPECT_TRUE(Statistics()->Get(userId, Config::TournamentId, Config::SeasonId).at(0).IsDirty());

    // Failures for kinds of write that the pushes did not use would otherwise hit the pushes
    // below.
    Platform::Cloud::CloudApp::DefaultInstance()->ClearInjectedFailures();
    EXPECT_TRUE(PushResults());
    EXPECT_TRUE(PushRewards());
    EXPECT_TRUE(PushStatistics());
    EXPECT_FALSE(IsDirty("s1"));
    EXPECT_EQ(DirtyRewards(), 0u);
    auto reward = ServerRead(RewardsPath() + "s1-summary-score-2");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->fields.at("place"), Value(2));
    auto entry = ServerRead("vesk_tournaments_seasons_players/s1-" + userId);
    ASSERT_TRUE(entry);
    // Statistics are nested by game and then by property, so the 40 stored above is found under
    // "summary" and "score". A missing level makes `at` throw.
    EXPECT_EQ(entry->fields.at("game_statistics").AsMap().at("summary").AsMap().at("score"),
              Value(std::int64_t{40}));
}

// Rewards are grouped into one document per season, game, property and place. Place 2 has three
// rows, one of them forged, and place 3 has one, so two documents with two rewards and one reward
// are expected.
TEST_F(PushesTest, RewardsOfOnePlaceNeverOverwriteAnotherPlacesRewards) {
    // The first two rows end in 70 and 80 and still share a document, as that value is not part of
    // the name. The `false` at the end of the third row spoils its token.
    Rewards()->AddOrReplace({RewardRow(userId, "s1", "score", 2, CoinsReward(50), true, true, 70),
                             RewardRow(userId, "s1", "score", 2, BottleReward(), true, true, 80),
                             RewardRow(userId, "s1", "score", 2, CoinsReward(5), true, false),
                             RewardRow(userId, "s1", "score", 3, CoinsReward(30), true)});
    TestSupport::LogCapture log;
    EXPECT_TRUE(PushRewards());
    EXPECT_TRUE(log.Contains("is not authentic!"));
    auto second = ServerRead(RewardsPath() + "s1-summary-score-2");
    auto third = ServerRead(RewardsPath() + "s1-summary-score-3");
    ASSERT_TRUE(second);
    ASSERT_TRUE(third);
    EXPECT_EQ(second->fields.at("rewards").AsList().size(), 2u) << "the forged row contributes nothing";
    EXPECT_EQ(third->fields.at("rewards").AsList().size(), 1u);
    EXPECT_EQ(third->fields.at("place"), Value(3));
    // Zero includes the forged row of place 2: its flag is cleared with the group it belongs to,
    // although it was not sent.
    EXPECT_EQ(DirtyRewards(), 0u);

    // Every row of a group failing its token: nothing to send, the flags stay.
    Rewards()->AddOrReplace({RewardRow(userId, "s2", "score", 1, CoinsReward(9), true, false)});
    EXPECT_FALSE(PushRewards());
    // The one row counted is the forged one of s2, since those of s1 were cleared by the push
    // before.
    EXPECT_EQ(DirtyRewards(), 1u);
}

// Having nothing to send counts as success for statistics, so true does not mean that an entry
// exists on the server.
TEST_F(PushesTest, AStatisticsPushWithOnlyCleanRowsAnswersTrueWithoutTheCloud) {
    local->GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, 5, false));
    Statistics()->AddOrUpdate({Score(40, false)});
    // Acts as a tripwire: a write sent in spite of the clean row would run into one of these
    // failures.
    FailNextWrites();
    EXPECT_TRUE(PushStatistics());
    EXPECT_FALSE(ServerRead("vesk_tournaments_seasons_players/s1-" + userId));
    // No write has used the failures up, so they are taken out of the shared instance again.
    Platform::Cloud::CloudApp::DefaultInstance()->ClearInjectedFailures();
}

}  // namespace

namespace {

// A push clears a row's flag only once the cloud has acknowledged the write, and only where the
// row still holds what was sent. While the write is on its way every sent row stays dirty, so a
// process killed then leaves them for the next push; a failed write leaves them dirty; a row
// changed meanwhile keeps its change and its flag for the next push, and a row a pull wrote
// meanwhile keeps what the pull gave it.
class PushesOnTheCloudsAnswerTest : public PushesTest {
protected:
    // Runs the push with its cloud request held in the emulator; `whileOnItsWay` runs then,
    // after the push's local steps. The write fails when `fail` is set.
    bool HeldPush(const std::function<Platform::Async::Task<bool>()>& push,
                  const std::function<void()>& whileOnItsWay, bool fail) {
        auto app = Platform::Cloud::CloudApp::DefaultInstance();
        // Holding has to begin before the push starts, or the cloud could answer before
        // `whileOnItsWay` has run.
        app->HoldOperations();
        if (fail)
            FailNextWrites();
        auto pushing = push();
        // A push that is already complete here never waited for the cloud, and the checks made
        // while it is on its way would prove nothing.
        EXPECT_FALSE(pushing.IsCompleted());
        whileOnItsWay();
        // Comes before `Run`, because the push can't finish while its operation is held.
        app->ReleaseOperations();
        bool answer = Run(pushing);
        // Removes failures the push did not use, so the next push of the same test starts without
        // them.
        app->ClearInjectedFailures();
        return answer;
    }

    // The use case is a temporary that is gone when this returns, while the task is still running.
    // The task must therefore not depend on that object; the same holds for the other `Start`
    // helpers.
    Platform::Async::Task<bool> StartResultsPush() {
        return Domain::PushTournamentPlayerResultsUseCase(
                   Results(), remote->results,
                   local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
            .Execute({userId, true});
    }
    Platform::Async::Task<bool> StartRewardsPush() {
        return Domain::PushTournamentPlayerRewardsUseCase(
                   Rewards(), remote->rewards,
                   local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
            .Execute({userId, false});
    }
    Platform::Async::Task<bool> StartStatisticsPush() {
        return StatisticsPush().Execute({userId, Config::TournamentId, Config::SeasonId});
    }
    Platform::Async::Task<bool> StartProfilePush() {
        return ProfilePush()->Execute({userId, Config::TournamentId, Config::SeasonId, false});
    }

    std::shared_ptr<Local::ILocalTournamentsPlayersRepository> Players() {
        return local->GetLocalTournamentsPlayersRepositoryProvider()->Provide();
    }

    Local::LocalTournamentPlayerResult Result(const std::string& seasonId, TournamentPlayerResultState state,
                                              bool isDirty) {
        return ResultRow(userId, seasonId, state, isDirty);
    }
    // A missing row is recorded as a failure and replaced by a default one, so the checks that
    // follow can still run without reading an empty optional.
    Local::LocalTournamentPlayerResult StoredResult(const std::string& seasonId) {
        auto row = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, seasonId);
        EXPECT_TRUE(row) << seasonId;
        return row ? *row : Local::LocalTournamentPlayerResult();
    }

    // Like `Score`, but for any property. The type inside `value` has to fit the property, which
    // `Time` and `Points` see to with Double and Long.
    Local::LocalTournamentPlayerGameStatisticsItem Statistic(const char* propertyId, PropertyValue value,
                                                             bool isDirty) {
        Entities::TournamentPlayerGameStatisticsItem item(
            Entities::UserGameStatisticsItem(userId, Config::GameId,
                                             VK::Core::Properties::GamePropertyValue(propertyId, value)),
            Config::TournamentId, Config::SeasonId);
        return {item, Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().CreateToken(item),
                isDirty};
    }
    Local::LocalTournamentPlayerGameStatisticsItem Time(double seconds, bool isDirty) {
        return Statistic(Config::TimeProperty, PropertyValue(GamePropertyType::Double, seconds), isDirty);
    }
    Local::LocalTournamentPlayerGameStatisticsItem Points(std::int64_t points, bool isDirty) {
        return Statistic(Config::ScoreProperty, PropertyValue(GamePropertyType::Long, points), isDirty);
    }
    // The repository returns the statistics of the whole season, so the wanted property is
    // searched for here. If it is missing, the test fails and gets a default row.
    Local::LocalTournamentPlayerGameStatisticsItem StoredStatistic(const char* propertyId) {
        for (const auto& row : Statistics()->Get(userId, Config::TournamentId, Config::SeasonId)) {
            if (row.GamePropertyValue().GamePropertyId() == propertyId)
                return row;
        }
        ADD_FAILURE() << "no stored " << propertyId;
        return {};
    }
    // Replaces a row that is already there, unlike the `AddOrIgnore` call used in other tests, so
    // both the join time and the flag are sure to be the given ones.
    void StorePlayer(std::int64_t joinedAt, bool isDirty) {
        Players()->AddOrUpdateLocalTournamentPlayer(Local::LocalTournamentPlayer(
            Entities::TournamentPlayer(Entities::Player(userId, "Name", "", ""), joinedAt,
                                       Config::TournamentId, Config::SeasonId),
            isDirty));
    }

    // The rewards of one place of "s1" and the score, as stored.
    std::vector<Local::LocalTournamentPlayerReward> StoredRewards(std::int32_t place) {
        std::vector<Local::LocalTournamentPlayerReward> rows;
        // The repository is asked once for dirty and once for clean rows. The dirty read can bring
        // clean rows of the same season along, so one row may turn up twice; `seen` drops the
        // repeat.
        for (bool isDirty : {true, false}) {
            for (auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, isDirty)) {
                const auto& reward = row.TournamentPlayerReward();
                bool seen = false;
                for (const auto& kept : rows)
                    seen = seen || kept == row;
                // `reward` refers into `row`, so the row may be moved only after the last look at
                // its place and season.
                if (reward.Place() == place && reward.TournamentSeasonId() == Config::SeasonId && !seen)
                    rows.push_back(std::move(row));
            }
        }
        // Callers take the first row, so a second one for the place would make their checks
        // ambiguous. With no row at all, their `at(0)` throws.
        EXPECT_EQ(rows.size(), 1u) << "place " << place;
        return rows;
    }
    // Static, so the user id is passed in and hides the member of the same name.
    static Local::LocalPlainTournamentPlayerReward Reward(const std::string& userId, std::int32_t place,
                                                          std::int32_t coins, bool isDirty) {
        return RewardRow(userId, Config::SeasonId, Config::ScoreProperty, place, CoinsReward(coins), isDirty);
    }
};

// Fails a push, then changes rows while the next one is held. Three outcomes have to be kept
// apart: s4 is unchanged and cleared, s3 is saved anew and stays dirty, s1 is pulled and stays as
// pulled.
TEST_F(PushesOnTheCloudsAnswerTest, AResultsPushClearsOnlyWhatTheCloudAcknowledged) {
    Results()->AddOrUpdate({Result("s2", TournamentPlayerResultState::Pending, false),
                            Result("s3", TournamentPlayerResultState::Pending, true),
                            Result("s4", TournamentPlayerResultState::Pending, true)});
    EXPECT_FALSE(HeldPush([&] { return StartResultsPush(); }, [] {}, true));
    EXPECT_FALSE(StoredResult("s2").IsDirty()) << "clean before the push";
    EXPECT_TRUE(StoredResult("s3").IsDirty()) << "the failed write left it";
    EXPECT_TRUE(StoredResult("s4").IsDirty());

    // While the next write is on its way, s3 is saved anew and a pull stores s1 clean.
    auto saved = Result("s3", TournamentPlayerResultState::Processed, true);
    auto pulled = Result("s1", TournamentPlayerResultState::Confirmed, false);
    // The request on its way carries s3 as pending, while the row now says processed. Clearing by
    // season alone would lose the processed state, so the acknowledgement may only count for the
    // row that was sent.
    EXPECT_TRUE(HeldPush([&] { return StartResultsPush(); },
                         [&] {
                             EXPECT_TRUE(StoredResult("s3").IsDirty()) << "on its way, not acknowledged";
                             EXPECT_TRUE(StoredResult("s4").IsDirty()) << "on its way, not acknowledged";
                             Results()->AddOrUpdate({saved, pulled});
                         },
                         false));
    EXPECT_TRUE(StoredResult("s3").IsDirty()) << "the new save is still to be sent";
    // The same token shows that the push left the new row alone and did not write its older copy
    // back.
    EXPECT_EQ(StoredResult("s3").Token(), saved.Token());
    EXPECT_EQ(StoredResult("s3").Result().State(), TournamentPlayerResultState::Processed);
    EXPECT_FALSE(StoredResult("s4").IsDirty()) << "sent and acknowledged";
    EXPECT_FALSE(StoredResult("s1").IsDirty());
    EXPECT_EQ(StoredResult("s1").Token(), pulled.Token());
    // The server still has the state read before the new save; the push below changes it to
    // "processed".
    EXPECT_EQ(ServerRead(ResultsPath() + "s3")->fields.at("state"), Value("pending"));

    EXPECT_TRUE(PushResults());
    EXPECT_EQ(ServerRead(ResultsPath() + "s3")->fields.at("state"), Value("processed"));
    EXPECT_FALSE(StoredResult("s3").IsDirty());
    EXPECT_FALSE(ServerRead(ResultsPath() + "s2")) << "a clean row is not sent";
}

// Repeats the pattern for grouped rewards: place 3 is changed by the user's side and place 2 by a
// pull, both while older amounts are on their way.
TEST_F(PushesOnTheCloudsAnswerTest, ARewardsPushClearsOnlyWhatTheCloudAcknowledged) {
    // Two places of one season: the read takes the clean group of the dirty season along.
    Rewards()->AddOrReplace({Reward(userId, 2, 20, false), Reward(userId, 3, 30, true)});
    EXPECT_FALSE(HeldPush([&] { return StartRewardsPush(); }, [] {}, true));
    EXPECT_FALSE(StoredRewards(2).at(0).IsDirty()) << "clean before the push";
    EXPECT_TRUE(StoredRewards(3).at(0).IsDirty()) << "the failed write left it";

    // While the next write is on its way, place 3 is given a new amount and place 2 is given
    // again (dirty) and then stored clean by a pull.
    auto given = Reward(userId, 3, 35, true);
    auto pulled = Reward(userId, 2, 25, false);
    // Done before the push starts, so that place 2 is among the groups on their way when the pull
    // replaces it.
    Rewards()->AddOrReplace({Reward(userId, 2, 20, true)});
    EXPECT_TRUE(HeldPush([&] { return StartRewardsPush(); },
                         [&] {
                             EXPECT_TRUE(StoredRewards(2).at(0).IsDirty()) << "on its way, not acknowledged";
                             EXPECT_TRUE(StoredRewards(3).at(0).IsDirty()) << "on its way, not acknowledged";
                             // Place 3 goes from 30 to 35 and stays dirty; place 2 goes from 20 to
                             // 25 and becomes clean.
                             Rewards()->AddOrReplace({given, pulled});
                         },
                         false));
    auto third = StoredRewards(3).at(0);
    EXPECT_TRUE(third.IsDirty()) << "the new amount is still to be sent";
    EXPECT_EQ(third.Token(), given.Token());
    EXPECT_EQ(third.TournamentPlayerReward().Reward().Amount(), 35);
    auto second = StoredRewards(2).at(0);
    EXPECT_FALSE(second.IsDirty()) << "the pulled group is the cloud's";
    // Still the token of the pulled 25, so the acknowledged push of 20 did not write over it.
    EXPECT_EQ(second.Token(), pulled.Token());

    EXPECT_TRUE(PushRewards());
    EXPECT_EQ(DirtyRewards(), 0u);
    // The 35 has replaced the 30 that the held push delivered.
    EXPECT_EQ(ServerRead(RewardsPath() + "s1-summary-score-3")->fields.at("rewards").AsList().at(0).AsMap().at("amount"),
              Value(35));
}

TEST_F(PushesOnTheCloudsAnswerTest, AStatisticsPushClearsOnlyWhatTheCloudAcknowledged) {
    Players()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, 5, false));
    // One clean and one dirty statistic of the same season, to show that a failed push neither
    // clears the dirty one nor marks the clean one.
    Statistics()->AddOrUpdate({Points(40, false), Time(12.5, true)});
    EXPECT_FALSE(HeldPush([&] { return StartStatisticsPush(); }, [] {}, true));
    EXPECT_FALSE(StoredStatistic(Config::ScoreProperty).IsDirty()) << "clean before the push";
    EXPECT_TRUE(StoredStatistic(Config::TimeProperty).IsDirty()) << "the failed write left it";

    // While the next write is on its way, a better time is applied.
    Statistics()->AddOrUpdate({Points(41, true)});
    // One third has no exact form in five decimals, so the row read back differs slightly from the
    // value applied here. Telling a changed row from the sent one has to work in spite of that.
    auto applied = Time(1.0 / 3.0, true);
    EXPECT_TRUE(HeldPush([&] { return StartStatisticsPush(); },
                         [&] {
                             EXPECT_TRUE(StoredStatistic(Config::ScoreProperty).IsDirty())
                                 << "on its way, not acknowledged";
                             Statistics()->AddOrUpdate({applied});
                         },
                         false));
    auto time = StoredStatistic(Config::TimeProperty);
    EXPECT_TRUE(time.IsDirty()) << "the new time is still to be sent";
    // The token was made from the unrounded value, yet the next push still accepts the row and
    // sends 0.33333.
    EXPECT_EQ(time.Token(), applied.Token());
    auto score = StoredStatistic(Config::ScoreProperty);
    EXPECT_FALSE(score.IsDirty()) << "sent and acknowledged";
    // Clearing the flag rewrites the row but must leave a token that still passes.
    EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(score));

    EXPECT_TRUE(PushStatistics());
    EXPECT_FALSE(StoredStatistic(Config::TimeProperty).IsDirty());
    auto entry = ServerRead("vesk_tournaments_seasons_players/s1-" + userId);
    ASSERT_TRUE(entry);
    EXPECT_DOUBLE_EQ(entry->fields.at("game_statistics").AsMap().at("summary").AsMap().at("time").AsDouble(), 0.33333)
        << "the column keeps five decimals";
}

// A profile push covers the join, the statistics and the result together. The flags are still
// decided row by row: one statistic changed on the way stays dirty while the join and the result
// are cleared.
TEST_F(PushesOnTheCloudsAnswerTest, AProfilePushClearsOnlyWhatTheCloudAcknowledged) {
    // The 5 is the join time looked for in the cloud entry at the end.
    StorePlayer(5, true);
    Statistics()->AddOrUpdate({Points(40, false), Time(12.5, true)});
    Results()->AddOrUpdate({Result(Config::SeasonId, TournamentPlayerResultState::Pending, true)});
    EXPECT_FALSE(HeldPush([&] { return StartProfilePush(); }, [] {}, true));
    EXPECT_FALSE(StoredStatistic(Config::ScoreProperty).IsDirty()) << "clean before the push";
    EXPECT_TRUE(StoredStatistic(Config::TimeProperty).IsDirty()) << "the failed write left it";
    EXPECT_TRUE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, userId));
    EXPECT_TRUE(StoredResult(Config::SeasonId).IsDirty());

    // While the next write is on its way, a new time is applied.
    auto applied = Time(2.123456789, true);
    EXPECT_TRUE(HeldPush([&] { return StartProfilePush(); },
                         [&] {
                             EXPECT_TRUE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, userId))
                                 << "on its way, not acknowledged";
                             EXPECT_TRUE(StoredResult(Config::SeasonId).IsDirty()) << "on its way, not acknowledged";
                             Statistics()->AddOrUpdate({applied});
                         },
                         false));
    auto time = StoredStatistic(Config::TimeProperty);
    EXPECT_TRUE(time.IsDirty()) << "the new time is still to be sent";
    EXPECT_EQ(time.Token(), applied.Token());
    EXPECT_FALSE(Players()->IsDirty(Config::TournamentId, Config::SeasonId, userId)) << "the join is in the cloud";
    EXPECT_FALSE(StoredResult(Config::SeasonId).IsDirty());
    auto entry = ServerRead("vesk_tournaments_seasons_players/s1-" + userId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->fields.at("user_id"), Value(userId));
    // The entry has the stored join time 5 and not the moment of the push, so a late push does not
    // move the join.
    EXPECT_EQ(entry->fields.at("joined_at"), Value(Platform::Cloud::Timestamp::FromUnixSeconds(5)))
        << "the join this device made";
}

}  // namespace
