#include <gtest/gtest.h>

#include "Platform/Cloud/CloudApp.h"
#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersTournamentsSeasonsResultsScheme.h"
#include "Vesk/Vesk.Domain/UserIdArgument.h"

using namespace PlayTests;
using Entities::GamePropertyType;
using Properties::GamePropertyValue;
using Properties::PropertyValue;

namespace {

// One player on two devices in the cloud's running season "s2", with the configuration's
// "score" (long, max) and a "moves" statistic (integer, sum) on both.
class AcrossDevicesTest : public PlayFixture {
protected:
    static constexpr const char* Season = "s2";
    static constexpr const char* Moves = "moves";

    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Config::AddProperty(*database, Moves, "integer", "sum"));
    }

    // The player's start of the game on the other device.
    void SwitchTo(TestSupport::VeskInstallation& installation) {
        ASSERT_EQ(StartPlaying(installation, userId), userId);
        if (Count(std::string("SELECT COUNT(*) AS V FROM GAMES_PROPERTIES WHERE ID = '") + Moves + "';") == 0) {
            ASSERT_NO_FATAL_FAILURE(Config::AddProperty(*database, Moves, "integer", "sum"));
        }
    }
    void Play(std::int64_t score, std::int32_t moves) {
        domain->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, Season, Config::GameId,
             {GamePropertyValue(Config::ScoreProperty, PropertyValue(GamePropertyType::Long, score)),
              GamePropertyValue(Moves, PropertyValue(GamePropertyType::Integer, moves))}});
    }
    bool PushStatistics() {
        return Run(domain->GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, Season}));
    }
    bool PullProfile() {
        return Run(domain->GetPullTournamentPlayerProfileUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, Season, true}));
    }

    // The season entry as the server holds it.
    std::optional<Platform::Cloud::StoredDocument> Entry() {
        return ServerRead(std::string(Remote::SeasonPlayerDocumentIds::Collection) + "/" +
                          Remote::SeasonPlayerDocumentIds::Of(userId, Season));
    }
    // "<user_id> at <joined_at>" of the entry, "-" for a field it lacks.
    std::string Join() {
        auto entry = Entry();
        if (!entry)
            return "no entry";
        const auto& fields = entry->fields;
        return (fields.count("user_id") ? fields.at("user_id").AsString() : std::string("-")) + " at " +
               (fields.count("joined_at") ? std::to_string(fields.at("joined_at").AsTimestamp().Seconds())
                                          : std::string("-"));
    }
    // "score/moves" of the entry, "-" for one it lacks.
    std::string CloudStatistics() {
        auto entry = Entry();
        if (!entry || !entry->fields.count("game_statistics"))
            return "none";
        const auto& game = entry->fields.at("game_statistics").AsMap();
        if (!game.count(Config::GameId))
            return "none";
        const auto& values = game.at(Config::GameId).AsMap();
        auto text = [&](const char* id) {
            return values.count(id) ? std::to_string(values.at(id).AsInt64()) : std::string("-");
        };
        return text(Config::ScoreProperty) + "/" + text(Moves);
    }
    // "score/moves" of this device's rows, each checked against its token.
    std::string LocalStatistics() {
        auto text = [&](const char* id) -> std::string {
            auto row = Statistic(Season, id);
            if (!row)
                return "-";
            EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(*row)) << id;
            return row->GamePropertyValue().PropertyValue().ValueText();
        };
        return text(Config::ScoreProperty) + "/" + text(Moves);
    }
    // Another device's write of the entry's statistics, landing at the server.
    void ElsewhereTheEntryHolds(std::int64_t score, std::int32_t moves) {
        MapValue values{{Config::ScoreProperty, Platform::Cloud::Value(score)}, {Moves, Platform::Cloud::Value(moves)}};
        auto entry = Entry();
        ASSERT_TRUE(entry);
        auto fields = entry->fields;
        fields["game_statistics"] = Platform::Cloud::Value(MapValue{{Config::GameId, Platform::Cloud::Value(std::move(values))}});
        ServerWrite(std::string(Remote::SeasonPlayerDocumentIds::Collection) + "/" +
                        Remote::SeasonPlayerDocumentIds::Of(userId, Season),
                    std::move(fields));
    }
    std::int64_t Dirty(const std::string& table) {
        return Count("SELECT COUNT(*) AS V FROM " + table + " WHERE IS_DIRTY = 1 AND TOURNAMENT_SEASON_ID = '" +
                     Season + "';");
    }
};

TEST_F(AcrossDevicesTest, AJoinWhoseFirstWriteFailedReachesTheCloudWithTheNextPushAndASecondDeviceKeepsTheStatistics) {
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    for (auto write : {Platform::Cloud::CloudOperation::CommitBatch, Platform::Cloud::CloudOperation::CommitTransaction})
        cloud->InjectFailure(write, Platform::Cloud::CloudErrorCode::Unavailable, 1);
    const auto joinedAt = Register(Season).TournamentPlayer().JoinedAt();
    Settle();
    cloud->ClearInjectedFailures();
    ASSERT_TRUE(log.Contains("injected failure of Commit"));
    ASSERT_FALSE(Entry()) << "the first write failed";
    ASSERT_EQ(Dirty("TOURNAMENTS_PLAYERS"), 1);

    Wait(60);
    Play(30, 15);
    EXPECT_TRUE(PushStatistics());
    EXPECT_EQ(Join(), userId + " at " + std::to_string(joinedAt)) << "the next push sent the join";
    EXPECT_EQ(CloudStatistics(), "30/15");
    for (const char* table : {"TOURNAMENTS_PLAYERS", "TOURNAMENTS_PLAYERS_GAMES_STATISTICS", "TOURNAMENTS_PLAYERS_RESULTS"})
        EXPECT_EQ(Dirty(table), 0) << table;

    // The player registers on a second device: the cloud's entry is the player's.
    ASSERT_NO_FATAL_FAILURE(SwitchTo(second));
    auto profile = Register(Season);
    Settle();
    EXPECT_EQ(profile.TournamentPlayer().JoinedAt(), joinedAt);
    EXPECT_EQ(CloudStatistics(), "30/15") << "the registration kept the cloud's statistics";
    EXPECT_EQ(LocalStatistics(), "30/15");
    EXPECT_EQ(Join(), userId + " at " + std::to_string(joinedAt));
}

// Max ("score") and Sum ("moves") only grow: a device that has not pulled since the other
// device pushed 30/15 plays to 20/6; its push merges with the entry as the server holds it, also
// when the other device writes between its read and its write, and the devices end with what
// the cloud holds.
TEST_F(AcrossDevicesTest, ADeviceThatHasNotPulledLatelyNeverLowersAStatisticThatOnlyGrows) {
    Register(Season);
    Settle();
    ASSERT_NO_FATAL_FAILURE(SwitchTo(second));
    Register(Season);
    Settle();

    ASSERT_NO_FATAL_FAILURE(SwitchTo(first));
    Play(30, 15);
    ASSERT_TRUE(PushStatistics());
    ASSERT_EQ(CloudStatistics(), "30/15");

    ASSERT_NO_FATAL_FAILURE(SwitchTo(second));
    Play(20, 6);
    ASSERT_EQ(LocalStatistics(), "20/6");
    EXPECT_TRUE(PushStatistics());
    EXPECT_EQ(CloudStatistics(), "30/15") << "the push merged with the entry";
    EXPECT_EQ(LocalStatistics(), "30/15") << "the device holds what the cloud holds";
    EXPECT_EQ(Dirty("TOURNAMENTS_PLAYERS_GAMES_STATISTICS"), 0);

    // The next game's write: the other device's 40/18 lands after this push read the entry.
    Play(35, 2);
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    cloud->HoldWrites();
    auto pushing = domain->GetPushTournamentSeasonStatisticsUseCaseProvider()->Provide()->Execute(
        {userId, Config::TournamentId, Season});
    Settle();
    ASSERT_GE(cloud->PendingOperations(), 1u) << "the commit is on its way";
    ASSERT_NO_FATAL_FAILURE(ElsewhereTheEntryHolds(40, 18));
    cloud->ReleaseWrites();
    EXPECT_TRUE(Run(pushing));
    EXPECT_EQ(CloudStatistics(), "40/18") << "the refused commit was merged again with what the server held";
    EXPECT_EQ(LocalStatistics(), "40/18");

    ASSERT_NO_FATAL_FAILURE(SwitchTo(first));
    EXPECT_EQ(LocalStatistics(), "30/15");
    ASSERT_TRUE(PullProfile());
    EXPECT_EQ(LocalStatistics(), "40/18") << "the other device's pull";
}

// A pull may bring an older copy than what this device pushed (a stale write elsewhere, a copy
// from the cache): a clean statistic that only grows keeps the greater value; one that may go
// down (Min) takes the cloud's.
TEST_F(AcrossDevicesTest, APullNeverLowersWhatThisDevicePushedOfAStatisticThatOnlyGrows) {
    Register(Season);
    Settle();
    Play(30, 15);
    ASSERT_TRUE(PushStatistics());
    ASSERT_NO_FATAL_FAILURE(ElsewhereTheEntryHolds(10, 5));
    ASSERT_TRUE(PullProfile());
    EXPECT_EQ(LocalStatistics(), "30/15");
    EXPECT_EQ(Dirty("TOURNAMENTS_PLAYERS_GAMES_STATISTICS"), 0);

    ASSERT_NO_FATAL_FAILURE(ElsewhereTheEntryHolds(50, 25));
    ASSERT_TRUE(PullProfile());
    EXPECT_EQ(LocalStatistics(), "50/25") << "a greater cloud value is taken";
}

// The second device's reads fail while it registers, so it takes the player for new, with
// zeros, and its own creation fails too; once the cloud answers, what waited goes and merges
// with the entry, keeping the statistics and the join the cloud holds.
TEST_F(AcrossDevicesTest, ASecondDeviceWhosePullsFailRegistersWithoutLoweringTheCloudsStatisticsOrMovingTheJoin) {
    const auto joinedAt = Register(Season).TournamentPlayer().JoinedAt();
    Settle();
    Play(30, 15);
    ASSERT_TRUE(PushStatistics());

    Wait(600);
    ASSERT_NO_FATAL_FAILURE(SwitchTo(second));
    Seasons()->AddOrUpdate({Entities::TournamentSeason(Season, 2, Config::TournamentId,
                                                       Entities::TournamentSeasonState::Running, 0, 1, 2 * Week,
                                                       600)});
    Settle();
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    // However many reads the registration makes, in whatever order they reach the server.
    cloud->InjectFailure(Platform::Cloud::CloudOperation::GetDocument, Platform::Cloud::CloudErrorCode::Unavailable,
                         1000);
    cloud->InjectFailure(Platform::Cloud::CloudOperation::RunQuery, Platform::Cloud::CloudErrorCode::Unavailable, 1000);
    auto profile = Register(Season);
    ASSERT_EQ(profile.TournamentPlayer().JoinedAt(), Now()) << "taken for a new player";
    Settle();
    cloud->ClearInjectedFailures();
    EXPECT_EQ(CloudStatistics(), "30/15") << "the failed creation wrote nothing";
    ASSERT_TRUE(PushStatistics()) << "the join and the statistics that waited";
    Settle();
    EXPECT_EQ(CloudStatistics(), "30/15");
    EXPECT_EQ(Join(), userId + " at " + std::to_string(joinedAt));
    EXPECT_EQ(LocalStatistics(), "30/15");
    EXPECT_EQ(Dirty("TOURNAMENTS_PLAYERS_GAMES_STATISTICS"), 0);
    EXPECT_EQ(Dirty("TOURNAMENTS_PLAYERS"), 0);
}

// A device that only pulled the season holds the player and the statistics but no result (the
// result is the registering device's). When the server loses the account and the device signs in
// to a new one, everything is marked to be pushed: the entry reaches the new account with the
// pulled join and statistics, the rows end clean, and no result is made up or written for it.
TEST_F(AcrossDevicesTest, ASeasonOnlyPulledOnADeviceReachesANewAccountWithItsJoinAndStatistics) {
    const auto joinedAt = Register(Season).TournamentPlayer().JoinedAt();
    Settle();
    Play(30, 15);
    ASSERT_TRUE(PushStatistics());

    ASSERT_NO_FATAL_FAILURE(SwitchTo(second));
    Seasons()->AddOrUpdate({Entities::TournamentSeason(Season, 2, Config::TournamentId,
                                                       Entities::TournamentSeasonState::Running, 0, 1, 2 * Week,
                                                       600)});
    ASSERT_TRUE(PullProfile());
    ASSERT_EQ(LocalStatistics(), "30/15");
    ASSERT_FALSE(Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, Season)) << "pulled only";

    // The sign-in's move to a new account, as it makes it: mark, then the user takes the new id.
    domain->GetMarkTournamentsRecordsDirtyUseCaseProvider()->Provide()->Execute(VK::Domain::UserIdArgument(userId));
    Platform::Cloud::CloudApp::DefaultInstance()->Auth().SignOut();
    const auto fresh = StartPlaying(second);
    ASSERT_NE(fresh, userId) << "a new account";
    VK::Data::Users::Local::DI::LocalUsersDataModule(second.databaseCore)
        .GetLocalUsersRepositoryProvider()
        ->Provide()
        ->SetLocalUserNewId(userId, fresh);
    client->GetClientGatewayProvider()->Provide()->SetUserId(fresh);
    userId = fresh;
    ASSERT_EQ(Dirty("TOURNAMENTS_PLAYERS"), 1);
    ASSERT_FALSE(Entry()) << "the new account holds nothing";

    EXPECT_TRUE(PushStatistics());
    EXPECT_EQ(Join(), fresh + " at " + std::to_string(joinedAt));
    EXPECT_EQ(CloudStatistics(), "30/15");
    for (const char* table : {"TOURNAMENTS_PLAYERS", "TOURNAMENTS_PLAYERS_GAMES_STATISTICS"})
        EXPECT_EQ(Dirty(table), 0) << table;
    EXPECT_FALSE(Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, Season));
    EXPECT_FALSE(ServerRead(VK::Core::Cloud::Scheme::UsersTournamentsSeasonsResultsScheme::GetCollectionPath(fresh) +
                            "/" + Season))
        << "the entry went alone";
    EXPECT_FALSE(log.Contains("Both Player profile and Player result are required!"));
}

}  // namespace
