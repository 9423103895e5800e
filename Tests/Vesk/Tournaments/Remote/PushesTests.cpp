#include <gtest/gtest.h>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"
#include "Vesk/Vesk.Data.Tournaments/Local/LocalTournamentPlayerGameStatisticsItemAuthenticator.h"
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

class PushesTest : public RemoteTournamentsFixture {
protected:
    void SetUp() override {
        RemoteTournamentsFixture::SetUp();
        userId = Start(first);
        StoreSeasons({"s2", "s3", "s4"});
    }

    bool PushResults() {
        return Run(Domain::PushTournamentPlayerResultsUseCase(
                       Results(), remote->results,
                       local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
                       .Execute({userId, true}));
    }
    bool PushRewards() {
        return Run(Domain::PushTournamentPlayerRewardsUseCase(
                       Rewards(), remote->rewards,
                       local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
                       .Execute({userId, false}));
    }
    bool PushStatistics() {
        return Run(Domain::PushTournamentSeasonStatisticsUseCase(
                       Statistics(), remote->statistics,
                       local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide())
                       .Execute({userId, Config::TournamentId, Config::SeasonId}));
    }
    bool IsDirty(const std::string& seasonId) {
        auto row = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, seasonId);
        EXPECT_TRUE(row) << seasonId;
        return row && row->IsDirty();
    }
    std::size_t DirtyRewards() {
        std::size_t dirty = 0;
        for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, true))
            dirty += row.IsDirty();
        return dirty;
    }
    std::string ResultsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_results/"; }
    std::string RewardsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_rewards/"; }
    static void FailNextWrites() {
        Platform::Cloud::CloudApp::DefaultInstance()->InjectFailure(CloudOperation::CommitBatch,
                                                                    CloudErrorCode::Unavailable);
        Platform::Cloud::CloudApp::DefaultInstance()->InjectFailure(CloudOperation::SetDocument,
                                                                    CloudErrorCode::Unavailable);
    }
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

    std::string userId;
};

TEST_F(PushesTest, AFailedOrForgedResultDoesNotStopThePushOfTheOthers) {
    Results()->AddOrUpdate({ResultRow(userId, "s1", TournamentPlayerResultState::Pending, true),
                            ResultRow(userId, "s2", TournamentPlayerResultState::Failed, true),
                            ResultRow(userId, "s3", TournamentPlayerResultState::Confirmed, true, false),
                            ResultRow(userId, "s4", TournamentPlayerResultState::Processed, true)});
    TestSupport::LogCapture log;
    EXPECT_TRUE(PushResults());
    EXPECT_TRUE(ServerRead(ResultsPath() + "s1"));
    EXPECT_TRUE(ServerRead(ResultsPath() + "s4"));
    EXPECT_FALSE(ServerRead(ResultsPath() + "s2")) << "the cloud has no text for a failed result";
    EXPECT_FALSE(ServerRead(ResultsPath() + "s3")) << "its token fails";
    EXPECT_TRUE(log.Contains("Failed is not supported!"));
    for (const char* season : {"s1", "s2", "s3", "s4"})
        EXPECT_FALSE(IsDirty(season)) << season;
    EXPECT_FALSE(PushResults()) << "nothing dirty is left";
}

TEST_F(PushesTest, PushesRestoreTheDirtyFlagsOfWhatTheyFailedToSend) {
    Domain::SaveTournamentPlayerResultsUseCase(
        Results(), local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
        .Execute({{Entities::TournamentPlayerResult(userId, Config::TournamentId, "s1",
                                                    TournamentPlayerResultState::Pending, 1, 2)},
                  true});
    Domain::SaveTournamentPlayerRewardsUseCase(
        Rewards(), local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
        .Execute({{Entities::TournamentPlayerReward(
                      userId, Config::TournamentId, "s1", Config::GameId, Config::ScoreProperty, 2,
                      Entities::Reward(Entities::RewardType::Currency, std::nullopt,
                                       Entities::Currency(Config::CurrencyId, 200), 50),
                      60)},
                  true});
    local->GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, 5, false));
    Statistics()->AddOrUpdate({Score(40, true)});
    ASSERT_TRUE(IsDirty("s1"));
    ASSERT_EQ(DirtyRewards(), 1u);

    FailNextWrites();
    TestSupport::LogCapture log;
    EXPECT_FALSE(PushResults());
    FailNextWrites();
    EXPECT_FALSE(PushRewards());
    FailNextWrites();
    EXPECT_FALSE(PushStatistics());
    EXPECT_GE(log.Count(Platform::LogLevel::Warning), 3u);
    EXPECT_TRUE(IsDirty("s1")) << "sent with the next push";
    EXPECT_EQ(DirtyRewards(), 1u);
    EXPECT_TRUE(Statistics()->Get(userId, Config::TournamentId, Config::SeasonId).at(0).IsDirty());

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
    EXPECT_EQ(entry->fields.at("game_statistics").AsMap().at("summary").AsMap().at("score"),
              Value(std::int64_t{40}));
}

TEST_F(PushesTest, RewardsOfOnePlaceNeverOverwriteAnotherPlacesRewards) {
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
    EXPECT_EQ(DirtyRewards(), 0u);

    // Every row of a group failing its token: nothing to send, the flags stay.
    Rewards()->AddOrReplace({RewardRow(userId, "s2", "score", 1, CoinsReward(9), true, false)});
    EXPECT_FALSE(PushRewards());
    EXPECT_EQ(DirtyRewards(), 1u);
}

TEST_F(PushesTest, AStatisticsPushWithOnlyCleanRowsAnswersTrueWithoutTheCloud) {
    local->GetLocalTournamentsPlayersRepositoryProvider()->Provide()->AddOrIgnoreLocalTournamentPlayer(
        Local::RawLocalTournamentPlayer(userId, Config::TournamentId, Config::SeasonId, 5, false));
    Statistics()->AddOrUpdate({Score(40, false)});
    FailNextWrites();
    EXPECT_TRUE(PushStatistics());
    EXPECT_FALSE(ServerRead("vesk_tournaments_seasons_players/s1-" + userId));
    Platform::Cloud::CloudApp::DefaultInstance()->ClearInjectedFailures();
}

}  // namespace
