/*
 * Checks the pulls that copy schedules, seasons, results and rewards from the cloud into a
 * device's database. Each test puts documents in the cloud, and where it matters conflicting rows
 * on the device, then runs one pull and looks at what was stored. The rules tested are mostly
 * about what must survive: rows not pushed yet, stored results and seasons with a higher index.
 * Results and rewards may name seasons the device does not know, for which the pull stores a stub
 * season. A document that cannot be used is skipped without failing the pull as a whole.
 */
#include <gtest/gtest.h>

#include <map>

#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"
#include "Vesk/Vesk.Domain.Tournaments/PullLastTournamentSeasonUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerResultsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentPlayerRewardsUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentScheduleUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/PullTournamentSeasonUseCase.h"

using namespace RemoteTournamentsTests;
using Entities::RewardType;
using Entities::TournamentPlayerResultState;
using Entities::TournamentSeasonState;
namespace Domain = Korvashane::Vesk::Domain::Tournaments;

namespace {

class PullsTest : public RemoteTournamentsFixture {
protected:
    // The cloud is filled before the first device starts, and Start gives the user id that the
    // document paths below are built from.
    void SetUp() override {
        RemoteTournamentsFixture::SetUp();
        Publish();
        userId = Start(first);
    }

    // Creates the use case anew for each call, as the other pull helpers do, so nothing but the
    // stores carries over from one pull to the next. The answer is false when there was nothing to
    // store.
    bool PullSchedule(const std::string& id) {
        return Run(Domain::PullTournamentScheduleUseCase(
                       remote->schedules, local->GetTournamentsSchedulesRepositoryProvider()->Provide())
                       .Execute({id}));
    }
    bool PullSeason(const std::string& id) {
        return Run(Domain::PullTournamentSeasonUseCase(Seasons(), remote->seasons).Execute({id}));
    }
    bool PullLastSeason() {
        return Run(Domain::PullLastTournamentSeasonUseCase(Seasons(), remote->seasons)
                       .Execute({Config::TournamentId}));
    }
    // Takes the full arguments because the tests vary both the season asked for and whether the
    // stored rows get tokens.
    bool PullResults(Domain::PullTournamentPlayerResultsUseCaseArgs args) {
        return Run(Domain::PullTournamentPlayerResultsUseCase(
                       database, Seasons(), Results(), remote->results,
                       local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide())
                       .Execute(args));
    }
    // With the default the stored rows get tokens, which the last test relies on when it
    // authenticates all of them.
    bool PullRewards(bool encrypt = true) {
        return Run(Domain::PullTournamentPlayerRewardsUseCase(
                       database, Seasons(), Rewards(), remote->rewards,
                       local->GetLocalTournamentPlayerRewardAuthenticatorProvider()->Provide())
                       .Execute({userId, encrypt}));
    }
    // Unknown is also the real state of a stub season, so a missing row is told apart only by the
    // failure reported here.
    Entities::TournamentSeasonState StoredState(const std::string& id) {
        auto season = Seasons()->GetTournamentSeason(id);
        EXPECT_TRUE(season) << id;
        return season ? season->State() : TournamentSeasonState::Unknown;
    }
    // Goes through the remote repository, which gives well-formed documents. Tests that need a
    // faulty one use ServerWrite instead.
    void WriteResults(std::vector<std::pair<std::string, TournamentPlayerResultState>> results) {
        std::vector<Entities::TournamentPlayerResult> list;
        for (auto& [season, state] : results)
            list.emplace_back(userId, Config::TournamentId, season, state, 0, 0);
        Run(remote->results->CreateOrUpdateRemoteTournamentPlayerResults({list, true}));
    }
    // Both paths end in a slash, so a document id can be appended directly.
    std::string ResultsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_results/"; }
    std::string RewardsPath() const { return "vesk_users/" + userId + "/tournaments_seasons_rewards/"; }

    std::string userId;
};

TEST_F(PullsTest, TheSchedulePullCopiesThePublishedScheduleAndStoresNothingForAMissingOne) {
    // The missing schedule is tried first, while the table is still empty, so the count of 0
    // covers that pull alone.
    EXPECT_FALSE(PullSchedule("t9"));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_SCHEDULES;"), 0);
    EXPECT_TRUE(PullSchedule(Config::TournamentId));
    // Every expected column is in the condition, so a single field copied wrongly turns the count
    // from 1 to 0.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_SCHEDULES WHERE TOURNAMENT_ID = 't1' AND "
                    "TOURNAMENT_PERIOD_ID = "
                    "'once_in_a_week' AND TOURNAMENT_SEASON_DURATION_TYPE_ID = 'week' AND START_DATE = "
                    "1767225600 AND "
                    "SEASON_DURATION = 1 AND SEASON_ANNOUNCE_TIME = 3600 AND SEASON_GROUP_TIME_OFFSET = 600 "
                    "AND IS_ACTIVE = 1;"),
              1);
}

TEST_F(PullsTest, TheSeasonPullReplacesTheStoredRowAndRefusesASeasonBeingSetUp) {
    // The device starts with another state than the cloud's Completed; without that difference the
    // check below could not show that the pull replaced anything.
    ASSERT_EQ(StoredState("s1"), TournamentSeasonState::Running);
    EXPECT_TRUE(PullSeason("s1"));
    auto season = Seasons()->GetTournamentSeason("s1");
    ASSERT_TRUE(season);
    EXPECT_EQ(season->State(), TournamentSeasonState::Completed);
    EXPECT_EQ(season->StartDate(), FirstStart) << "every field replaced";
    EXPECT_EQ(season->GroupTimeOffset(), 600);

    EXPECT_FALSE(PullSeason("s4")) << "state none";
    EXPECT_FALSE(Seasons()->Contains("s4"));
    EXPECT_FALSE(PullSeason("s9"));
}

TEST_F(PullsTest, TheLastSeasonPullStoresTheNewestSeasonAndCompletesTheOlderOnes) {
    // Places one season on each side of the newest published one, "s3": index 0 must be completed
    // by the pull and index 5 must be left alone.
    Seasons()->AddOrUpdate({Entities::TournamentSeason("s0", 0, Config::TournamentId,
                                                       TournamentSeasonState::Announced, 0, 1, 2, 3),
                            Entities::TournamentSeason("s5", 5, Config::TournamentId,
                                                       TournamentSeasonState::Running, 0, 1, 2, 3)});
    EXPECT_TRUE(PullLastSeason());
    // "s4" is in the cloud too but still has the state none, so the pull has to pass over it and
    // settle on "s3".
    EXPECT_EQ(StoredState("s3"), TournamentSeasonState::Announced) << "the newest season not being set up";
    EXPECT_EQ(StoredState("s1"), TournamentSeasonState::Completed);
    EXPECT_EQ(StoredState("s0"), TournamentSeasonState::Completed);
    EXPECT_EQ(StoredState("s5"), TournamentSeasonState::Running) << "a higher index keeps its state";
}

TEST_F(PullsTest, TheResultsPullFillsAnEmptyStoreWithStubsForUnknownSeasonsAndSkipsForeignDocuments) {
    // The device knows "s1" but neither "s7" nor "s8". The two unknown seasons get different
    // result states because the state decides what their stub looks like.
    WriteResults({{"s1", TournamentPlayerResultState::Processed},
                  {"s7", TournamentPlayerResultState::Pending},
                  {"s8", TournamentPlayerResultState::Confirmed}});
    // Lies under this user's path but names another owner, so it must give neither a result row
    // nor a stub season.
    ServerWrite(ResultsPath() + "s9", {{"owner_id", Value("someone-else")},
                                       {"tournament_id", Value("t1")},
                                       {"season_id", Value("s9")},
                                       {"state", Value("confirmed")}});
    // The document is called "s6" while its content says "s1". If it were taken, it could
    // overwrite the Processed result of "s1" with Confirmed.
    ServerWrite(ResultsPath() + "s6", {{"owner_id", Value(userId)},
                                       {"tournament_id", Value("t1")},
                                       {"season_id", Value("s1")},
                                       {"state", Value("confirmed")}});
    TestSupport::LogCapture log;
    // The last argument asks for tokens, which the IsAuthentic check below needs.
    EXPECT_TRUE(PullResults({userId, "", std::nullopt, true}));

    for (const char* season : {"s1", "s7", "s8"}) {
        auto row = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, season);
        ASSERT_TRUE(row) << season;
        // Pulled rows match the cloud already, so they must not be marked for a push.
        EXPECT_FALSE(row->IsDirty());
        EXPECT_TRUE(Local::LocalTournamentPlayerResultAuthenticator().IsAuthentic(*row)) << season;
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_RESULTS;"), 3)
        << "foreign and misnamed documents skipped";
    EXPECT_TRUE(log.Contains("someone-else"));
    EXPECT_FALSE(Seasons()->Contains("s9"));
    EXPECT_EQ(StoredState("s1"), TournamentSeasonState::Running) << "a stored season is not touched";
    // A pending result tells nothing about its season beyond the ids, so the stub keeps Unknown
    // and zeros. For "s8" the confirmed result is enough to conclude Completed.
    auto pending = Seasons()->GetTournamentSeason("s7");
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->State(), TournamentSeasonState::Unknown);
    EXPECT_EQ(pending->Index(), 0);
    EXPECT_EQ(pending->StartDate(), 0);
    EXPECT_EQ(pending->TournamentId(), Config::TournamentId);
    EXPECT_EQ(StoredState("s8"), TournamentSeasonState::Completed) << "a confirmed result's season has ended";
}

TEST_F(PullsTest, TheResultsPullNeverReplacesAStoredRowAndStoresEmptyTokensWhenAskedTo) {
    // Stored as dirty and further along than the cloud's Pending, so a pull that replaced it would
    // lose progress made on the device.
    Results()->AddOrUpdate({ResultRow(userId, "s1", TournamentPlayerResultState::Confirmed, true)});
    WriteResults(
        {{"s1", TournamentPlayerResultState::Pending}, {"s2", TournamentPlayerResultState::Pending}});
    // Restricts the pull to "s1". The result of "s2" is in the cloud as well and must not come
    // along.
    EXPECT_TRUE(PullResults(
        Domain::PullTournamentPlayerResultsUseCaseArgs::Builder(userId).SetSeasonId("s1").Create()));
    auto kept = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, "s1");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Result().State(), TournamentPlayerResultState::Confirmed)
        << "a dirty row is never replaced";
    EXPECT_TRUE(kept->IsDirty());
    EXPECT_FALSE(Results()->Contains(userId, Config::TournamentId, "s2")) << "only the season asked for";

    // Without a season the same builder pulls every result of the user, and now "s2" arrives.
    EXPECT_TRUE(PullResults(Domain::PullTournamentPlayerResultsUseCaseArgs::Builder(userId).Create()));
    auto pulled = Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, "s2");
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->Token(), "") << "the builder asks for no tokens";
}

TEST_F(PullsTest, TheRewardsPullSkipsUnknownRewardTypesAndKeepsGroupsNotPushedYet) {
    // A null key leaves the id field out. Value(id) is then never evaluated, so id may be null
    // too.
    auto reward = [](const char* type, std::int32_t amount, const char* key, const char* id) {
        MapValue map{{"reward_type", Value(type)}, {"amount", Value(amount)}};
        if (key)
            map.emplace(key, Value(id));
        return Value(std::move(map));
    };
    // The document id repeats the fields in it, for example "s2-summary-score-2" for place 2 by
    // score. Both are built from the same arguments and so cannot disagree.
    auto document = [&](const char* season, const char* property, std::int32_t place,
                        Platform::Cloud::ListValue rewards) {
        ServerWrite(RewardsPath() + season + "-summary-" + property + "-" + std::to_string(place),
                    {{"owner_id", Value(userId)},
                     {"tournament_id", Value("t1")},
                     {"season_id", Value(season)},
                     {"game_id", Value("summary")},
                     {"game_property_id", Value(property)},
                     {"place", Value(place)},
                     {"received_at", Value(Platform::Cloud::Timestamp::FromUnixSeconds(777))},
                     {"rewards", Value(std::move(rewards))}});
    };
    // The middle reward has the unknown type "gem". It alone is dropped, and the rest of the group
    // must still be stored with the amounts 50 and 1.
    document("s2", "score", 2,
             {reward("currency", 50, "currency_id", Config::CurrencyId), reward("gem", 3, nullptr, nullptr),
              reward("catalog_item", 1, "catalog_item_id", Config::CatalogItemId)});
    // This group and the next collide with rows put on the device just below: one is dirty there,
    // the other clean.
    document("s1", "time", 3, {reward("currency", 9, "currency_id", Config::CurrencyId)});
    document("s1", "score", 4, {reward("currency", 8, "currency_id", Config::CurrencyId)});
    // The last argument is the dirty flag. The amounts 1 and 2 differ from the cloud's 9 and 8, so
    // the stored amount shows which side won.
    Rewards()->AddOrReplace({RewardRow(userId, "s1", "time", 3, CoinsReward(1), true),
                             RewardRow(userId, "s1", "score", 4, CoinsReward(2), false)});

    TestSupport::LogCapture log;
    EXPECT_TRUE(PullRewards());
    EXPECT_TRUE(log.Contains("unknown type"));
    EXPECT_EQ(StoredState("s2"), TournamentSeasonState::Completed) << "a stub for the new season";

    // Maps a group such as "s1/time/3" to its amounts, each with its dirty flag. The first loop
    // takes the clean rows and the second the dirty ones.
    std::map<std::string, std::vector<std::pair<std::int32_t, bool>>> stored;
    // Each read answers whole seasons, whatever the rows' own flags: take each row once.
    for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, false)) {
        if (row.IsDirty())
            continue;
        const auto& r = row.TournamentPlayerReward();
        stored[r.TournamentSeasonId() + "/" + r.GamePropertyId() + "/" + std::to_string(r.Place())]
            .emplace_back(r.Reward().Amount(), false);
        // The time given to the whole document has to end up on each reward row made from it.
        if (r.TournamentSeasonId() == "s2") {
            EXPECT_EQ(r.ReceivedAt(), 777);
        }
    }
    for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, true)) {
        const auto& r = row.TournamentPlayerReward();
        if (row.IsDirty())
            stored[r.TournamentSeasonId() + "/" + r.GamePropertyId() + "/" + std::to_string(r.Place())]
                .emplace_back(r.Reward().Amount(), true);
    }
    // The comparison includes the order, which follows the document's list. If a group were
    // missing, the map would answer an empty vector and the check would fail.
    EXPECT_EQ(stored["s2/score/2"], (std::vector<std::pair<std::int32_t, bool>>{{50, false}, {1, false}}));
    // One row with 8 is left, so the cloud group took the place of the old amount 2 and was not
    // added beside it.
    EXPECT_EQ(stored["s1/score/4"], (std::vector<std::pair<std::int32_t, bool>>{{8, false}}))
        << "a clean group is replaced";
    // The cloud's 9 is ignored while the device still has the row to push.
    EXPECT_EQ(stored["s1/time/3"], (std::vector<std::pair<std::int32_t, bool>>{{1, true}}))
        << "a group not pushed yet is kept";
}

// A cloud group naming a catalog item this device does not hold is refused by the database:
// it keeps its stored rows, and neither the other groups nor later pulls are held up by it.
TEST_F(PullsTest, ARewardGroupTheDatabaseRefusesIsSkippedAndTheOtherGroupsAndLaterPullsGoOn) {
    // With an item this makes a catalog reward, and with a null item a currency reward. The type
    // and the id field follow from the same condition and so fit together.
    auto document = [&](const char* property, std::int32_t place, const char* item, std::int32_t amount) {
        MapValue reward{{"reward_type", Value(item ? "catalog_item" : "currency")},
                        {"amount", Value(amount)}};
        reward.emplace(item ? "catalog_item_id" : "currency_id", Value(item ? item : Config::CurrencyId));
        ServerWrite(RewardsPath() + "s1-summary-" + property + "-" + std::to_string(place),
                    {{"owner_id", Value(userId)},
                     {"tournament_id", Value("t1")},
                     {"season_id", Value("s1")},
                     {"game_id", Value("summary")},
                     {"game_property_id", Value(property)},
                     {"place", Value(place)},
                     {"received_at", Value(Platform::Cloud::Timestamp::FromUnixSeconds(777))},
                     {"rewards", Value(Platform::Cloud::ListValue{Value(std::move(reward))})}});
    };
    // Collects the amounts of one group, and returns an empty list if it has none. The season is
    // not compared, which is enough here because all rewards in this test belong to "s1".
    auto amounts = [&](const std::string& property, std::int32_t place) {
        std::vector<std::int32_t> found;
        for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, false)) {
            const auto& r = row.TournamentPlayerReward();
            if (r.GamePropertyId() == property && r.Place() == place)
                found.push_back(r.Reward().Amount());
        }
        return found;
    };
    // Stored as clean, a row the pull would normally replace. That it survives is therefore due to
    // the refusal and not to a dirty flag.
    Rewards()->AddOrReplace({RewardRow(userId, "s1", "score", 1, CoinsReward(7), false)});
    document("score", 1, "NotOnThisDevice", 1);
    document("score", 2, nullptr, 50);

    TestSupport::LogCapture log;
    // The pull still answers true although one group was refused.
    EXPECT_TRUE(PullRewards());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "place 1")) << "the refused group is named";
    // Removing the old rows and inserting the new ones must succeed or fail together for a group.
    // Otherwise the failed insert would leave this list empty.
    EXPECT_EQ(amounts("score", 1), std::vector<std::int32_t>{7}) << "the refused group keeps its stored row";
    EXPECT_EQ(amounts("score", 2), std::vector<std::int32_t>{50});

    // The refused document stays in the cloud; a group given later still arrives.
    document("time", 3, nullptr, 9);
    // The second pull meets the refused document again and must get past it once more to store the
    // new group.
    EXPECT_TRUE(PullRewards());
    EXPECT_EQ(amounts("time", 3), std::vector<std::int32_t>{9});
    EXPECT_EQ(amounts("score", 1), std::vector<std::int32_t>{7});
    // Covers the kept row as well as the pulled ones: the refused attempt must not have left the
    // row with 7 without a valid token.
    for (const auto& row : Rewards()->GetAllSeasonsLocalTournamentPlayerRewards(userId, false))
        EXPECT_TRUE(Local::LocalTournamentPlayerRewardAuthenticator().IsAuthentic(row));
}

}  // namespace
