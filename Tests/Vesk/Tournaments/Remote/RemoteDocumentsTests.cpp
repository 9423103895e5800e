/*
 * Writes and reads tournament documents through the remote repositories and checks their fields,
 * times, filters and errors. `SetUp` publishes a tournament with seasons s1 to s4 and starts a
 * user; a test then writes through a repository and looks at the document, or puts a document on
 * the server directly and reads it through a repository. Direct writes supply malformed or
 * misnamed documents. Other tests cover the mappers between texts and enumerations, the
 * publisher's refusals, the module that makes the repositories, and the shipped sample
 * description.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Vesk/Tournaments/Remote/RemoteTournamentsFixture.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

using namespace RemoteTournamentsTests;
using Entities::GamePropertyType;
using Entities::RewardType;
using Entities::TournamentPlayerResultState;
using Entities::TournamentSeasonState;
using VK::Core::Properties::GamePropertyValue;
using VK::Core::Properties::PropertyValue;

namespace {

// The helpers build entities for the started user, in season s2 unless told otherwise. That season
// is the running one of the published four.
class RemoteDocumentsTest : public RemoteTournamentsFixture {
protected:
    void SetUp() override {
        RemoteTournamentsFixture::SetUp();
        // Published first, so the schedule and the four seasons are on the server when the user
        // starts.
        Publish();
        userId = Start(first);
    }

    // The join time 5 differs from the server's time, so a read shows which of the two a write has
    // stored.
    Entities::TournamentPlayerProfile Profile(const std::string& avatar,
                                              std::vector<Entities::UserGameStatisticsItem> statistics) {
        return Entities::TournamentPlayerProfile(
            Entities::TournamentPlayer(Entities::Player(userId, "Brave Otter", avatar, "de"), 5,
                                       Config::TournamentId, "s2"),
            std::move(statistics));
    }
    // The times 11 and 22 are not sent; a result read back has the server's times instead.
    Entities::TournamentPlayerResult Result(TournamentPlayerResultState state,
                                            const std::string& seasonId = "s2") {
        return Entities::TournamentPlayerResult(userId, Config::TournamentId, seasonId, state, 11, 22);
    }
    Entities::UserGameStatisticsItem Statistic(const std::string& gameId, const std::string& propertyId,
                                               PropertyValue value) {
        return Entities::UserGameStatisticsItem(userId, gameId,
                                                GamePropertyValue(propertyId, std::move(value)));
    }
    // Games and properties are separate lists with no pairing, so a property is looked up in both
    // games. Combinations that the entry lacks are left out of the read.
    Remote::GetRemoteTournamentPlayerProfileArgs ProfileArgs(std::vector<Entities::GameProperty> properties) {
        return {userId, Config::TournamentId, "s2", {"summary", "extra"}, std::move(properties)};
    }

    std::string userId;
};

// Follows a description through the publisher and back through the repositories. The expected
// values are those of the fixture's description, so a change there has to be repeated here.
TEST_F(RemoteDocumentsTest, PublishedScheduleAndSeasonsReadBackFieldByField) {
    auto schedule = Run(remote->schedules->GetRemoteTournamentSchedule(Config::TournamentId));
    ASSERT_TRUE(schedule);
    EXPECT_FALSE(schedule->IsDirty());
    const auto& s = schedule->Schedule();
    EXPECT_EQ(s.TournamentId(), Config::TournamentId);
    EXPECT_EQ(s.PeriodType(), Entities::TournamentPeriod::OnceInWeek);
    EXPECT_EQ(s.SeasonDurationType(), Entities::TournamentSeasonDurationType::Week);
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(s.StartDate(), FirstStart);
    EXPECT_EQ(s.SeasonAnnounceTime(), 3600);
    EXPECT_EQ(s.SeasonDuration(), 1);
    EXPECT_EQ(s.SeasonGroupTimeOffset(), 600);

    // The order matters: the position gives the expected index and start date as well as the
    // state.
    const std::pair<const char*, TournamentSeasonState> expected[] = {
        {"s1", TournamentSeasonState::Completed},
        {"s2", TournamentSeasonState::Running},
        {"s3", TournamentSeasonState::Announced},
        {"s4", TournamentSeasonState::None}};
    for (int i = 0; i < 4; ++i) {
        auto season = Run(remote->seasons->GetRemoteTournamentSeason(expected[i].first));
        ASSERT_TRUE(season) << expected[i].first;
        const auto& v = season->Season();
        EXPECT_EQ(v.Id(), expected[i].first);
        EXPECT_EQ(v.Index(), i + 1);
        EXPECT_EQ(v.TournamentId(), Config::TournamentId);
        EXPECT_EQ(v.State(), expected[i].second);
        EXPECT_EQ(v.GroupTimeOffset(), 600);
        // Seasons follow each other without a gap. For s3, `i` is 2: it starts two weeks after
        // `FirstStart`, is announced 3600 seconds before that, and ends a week later, when s4
        // starts.
        EXPECT_EQ(v.StartDate(), FirstStart + i * Week);
        EXPECT_EQ(v.AnnounceDate(), v.StartDate() - 3600);
        EXPECT_EQ(v.EndDate(), v.StartDate() + Week);
        // A season in state none can still be read by its id, but comes back marked dirty.
        EXPECT_EQ(season->IsDirty(), expected[i].second == TournamentSeasonState::None)
            << "a season in state none";
    }
    // An unknown id gives an empty answer and not an error.
    EXPECT_FALSE(Run(remote->schedules->GetRemoteTournamentSchedule("t9")));
    EXPECT_FALSE(Run(remote->seasons->GetRemoteTournamentSeason("s9")));
}

// s4 has the highest index but is in state none, so it is passed over and s3 is the answer.
TEST_F(RemoteDocumentsTest, TheLastSeasonIsTheNewestOfTheTwoHighestThatIsNotBeingSetUp) {
    auto last = Run(remote->seasons->GetLastRemoteTournamentSeason(Config::TournamentId));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Season().Id(), "s3") << "s4 is in state none";
    EXPECT_FALSE(Run(remote->seasons->GetLastRemoteTournamentSeason("t9"))) << "no season documents";

    auto onlyNew = Description();
    onlyNew["tournament"]["id"] = "t2";
    // Season documents share one collection and are named by season id alone, so n8 keeps this
    // second tournament from replacing one of the published seasons.
    onlyNew["seasons"] = nlohmann::json::array({{{"id", "n8"},
                                                 {"index", 8},
                                                 {"state", "none"},
                                                 {"group_time_offset", 0},
                                                 {"announce_date", 1},
                                                 {"start_date", 2},
                                                 {"end_date", 3}}});
    Publish(onlyNew);
    EXPECT_FALSE(Run(remote->seasons->GetLastRemoteTournamentSeason("t2"))) << "only a season in state none";
}

// Separates two kinds of odd document: a text that is not known reads as Unknown and leaves the
// row clean, while a missing or wrong id makes the row dirty.
TEST_F(RemoteDocumentsTest, UnknownTextsReadAsUnknownAndDocumentsWithoutIdsAreDirty) {
    // Written directly to the server, because the publisher refuses an unknown period. The
    // document has no duration either, and a missing text reads as Unknown just like a strange
    // one.
    ServerWrite("vesk_tournaments/t5", {{"period", Value("fortnightly")}, {"is_active", Value(true)}});
    ServerWrite("vesk_tournaments_seasons/s5", {{"id", Value("s5")},
                                                {"tournament_id", Value("t5")},
                                                {"state", Value("paused")},
                                                {"index", Value(5)}});
    // The path says s6 and the field says s7, while the state is a known one, so the id is what
    // makes this season dirty.
    ServerWrite("vesk_tournaments_seasons/s6", {{"id", Value("s7")},
                                                {"tournament_id", Value("t5")},
                                                {"state", Value("running")},
                                                {"index", Value(6)}});

    auto schedule = Run(remote->schedules->GetRemoteTournamentSchedule("t5"));
    ASSERT_TRUE(schedule);
    EXPECT_TRUE(schedule->IsDirty()) << "no \"id\"";
    EXPECT_EQ(schedule->Schedule().PeriodType(), Entities::TournamentPeriod::Unknown);
    EXPECT_EQ(schedule->Schedule().SeasonDurationType(), Entities::TournamentSeasonDurationType::Unknown);

    auto paused = Run(remote->seasons->GetRemoteTournamentSeason("s5"));
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->Season().State(), TournamentSeasonState::Unknown);
    EXPECT_FALSE(paused->IsDirty());

    // Opened only now, so that a "refused" logged by the two reads above can't satisfy the check.
    TestSupport::LogCapture log;
    auto misnamed = Run(remote->seasons->GetRemoteTournamentSeason("s6"));
    ASSERT_TRUE(misnamed);
    EXPECT_TRUE(misnamed->IsDirty()) << "names another season than its path";
    EXPECT_TRUE(log.Contains("refused"));
}

// Writes a profile and a result together, reads both back, then writes again to see which stored
// values a later write keeps.
TEST_F(RemoteDocumentsTest, AProfileWriteCreatesTheResultAndThePlayerEntryWithServerTimes) {
    // One value of each property type. The score of 9,000,000,000 is above the 32-bit limit, so
    // cutting it to an int on the way would show.
    std::vector<Entities::UserGameStatisticsItem> statistics = {
        Statistic("summary", "score", PropertyValue(GamePropertyType::Long, std::int64_t{9'000'000'000})),
        Statistic("summary", "time", PropertyValue(GamePropertyType::Double, 12.5)),
        Statistic("extra", "level", PropertyValue(GamePropertyType::Integer, std::int32_t{7})),
        Statistic("extra", "points", PropertyValue(GamePropertyType::BigInteger, mpz_class(12345))),
        Statistic("extra", "title", PropertyValue(GamePropertyType::String, std::string("ace")))};
    // The `true` marks a new join, which makes the write set joined_at. The later write passes
    // `false` and leaves that field as it is.
    Run(remote->profiles->CreateOrUpdateRemoteTournamentPlayerProfile(
        {Profile("a1", statistics), Result(TournamentPlayerResultState::Pending), true, {}}));

    auto entry = Document("vesk_tournaments_seasons_players", "s2-" + userId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetValue("tournament_id", ""), Config::TournamentId);
    EXPECT_EQ(entry->GetValue("season_id", ""), "s2");
    // A big integer is stored as text filled up with zeros on the left: 51 zeros and 5 digits make
    // 56 characters. With equal lengths, comparing the texts gives the same order as comparing the
    // numbers.
    EXPECT_EQ(entry->GetValue("game_statistics.extra.points", ""), std::string(51, '0') + "12345");
    auto joinedAt = entry->GetTimestamp("joined_at", std::int64_t{0});
    ExpectServerTime(joinedAt, "joined_at");
    ExpectServerTime(entry->GetTimestamp("updated_at", std::int64_t{0}), "player updated_at");

    // The type given here tells the read what to make of a stored value: "points" is text in the
    // document and comes back as a BigInteger. "absent" is asked for although it was not written.
    std::vector<Entities::GameProperty> properties = {
        Entities::GameProperty("score", GamePropertyType::Long, {}),
        Entities::GameProperty("time", GamePropertyType::Double, {}),
        Entities::GameProperty("level", GamePropertyType::Integer, {}),
        Entities::GameProperty("points", GamePropertyType::BigInteger, {}),
        Entities::GameProperty("title", GamePropertyType::String, {}),
        Entities::GameProperty("absent", GamePropertyType::Long, {})};
    auto profile = Run(remote->profiles->GetRemoteTournamentPlayerProfile(ProfileArgs(properties)));
    ASSERT_TRUE(profile);
    EXPECT_FALSE(profile->IsDirty());
    const auto& player = profile->TournamentPlayerProfile().TournamentPlayer();
    EXPECT_EQ(player.Player().UserId(), userId);
    EXPECT_EQ(player.Player().Name(), "Brave Otter");
    EXPECT_EQ(player.Player().Avatar(), "a1");
    EXPECT_EQ(player.Player().Country(), "de");
    EXPECT_EQ(player.JoinedAt(), joinedAt);
    EXPECT_EQ(player.TournamentId(), Config::TournamentId);
    EXPECT_EQ(player.TournamentSeasonId(), "s2");
    const auto& read = profile->TournamentPlayerProfile().UserGameStatistics();
    // Asserted before the loop, which uses one index for both lists. The read has to keep the
    // order in which the statistics were written above.
    ASSERT_EQ(read.size(), statistics.size()) << "absent values are skipped";
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].GameId(), statistics[i].GameId()) << i;
        EXPECT_EQ(read[i].GamePropertyValue(), statistics[i].GamePropertyValue()) << i;
    }

    // An empty season and no list of states mean no filter.
    auto results = Run(remote->results->GetRemoteTournamentPlayerResults({userId, "", std::nullopt}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsDirty());
    const auto& result = results[0].TournamentPlayerResult();
    EXPECT_EQ(result.UserId(), userId);
    EXPECT_EQ(result.TournamentId(), Config::TournamentId);
    EXPECT_EQ(result.TournamentSeasonId(), "s2");
    EXPECT_EQ(result.State(), TournamentPlayerResultState::Pending);
    EXPECT_EQ(result.CreatedAt(), joinedAt)
        << "one write, one server time; the result's own times are not sent";
    EXPECT_EQ(result.UpdatedAt(), joinedAt);

    // A later write without an avatar and without a new join keeps both stored values.
    Wait(10);
    Run(remote->profiles->CreateOrUpdateRemoteTournamentPlayerProfile(
        {Profile("", {}), Result(TournamentPlayerResultState::Processed), false, {}}));
    profile = Run(remote->profiles->GetRemoteTournamentPlayerProfile(ProfileArgs(properties)));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->TournamentPlayerProfile().TournamentPlayer().Player().Avatar(), "a1");
    EXPECT_EQ(profile->TournamentPlayerProfile().TournamentPlayer().JoinedAt(), joinedAt);
    // The second write changed the existing result, so the filter finds one row in the new state
    // and not a second document beside the pending one.
    results = Run(remote->results->GetRemoteTournamentPlayerResults(
        {userId, "s2", std::vector{TournamentPlayerResultState::Processed}}));
    ASSERT_EQ(results.size(), 1u);
    // The creation time stays that of the first write, and only the update time moves on by the 10
    // waited.
    EXPECT_EQ(results[0].TournamentPlayerResult().CreatedAt(), joinedAt);
    EXPECT_EQ(results[0].TournamentPlayerResult().UpdatedAt(), joinedAt + 10);
}

// Stores one result in s1 and one in s2, then narrows the read by season and by state, and last
// asks for states and ids that can't be sent.
TEST_F(RemoteDocumentsTest, ResultsAreFilteredBySeasonAndStateAndUnsupportedStatesFailBeforeAnythingIsSent) {
    Run(remote->results->CreateOrUpdateRemoteTournamentPlayerResults(
        {{Result(TournamentPlayerResultState::Pending, "s1"),
          Result(TournamentPlayerResultState::Confirmed, "s2")},
         true}));
    // An empty list of states means no filter, the same as no list; it does not mean that nothing
    // matches.
    EXPECT_EQ(Run(remote->results->GetRemoteTournamentPlayerResults(
                      {userId, "", std::vector<TournamentPlayerResultState>{}}))
                  .size(),
              2u);
    EXPECT_EQ(Run(remote->results->GetRemoteTournamentPlayerResults({userId, "s1", std::nullopt})).size(),
              1u);
    // Naming a state twice must not return its row twice.
    auto confirmed = Run(remote->results->GetRemoteTournamentPlayerResults(
        {userId, "",
         std::vector{TournamentPlayerResultState::Confirmed, TournamentPlayerResultState::Confirmed}}));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].TournamentPlayerResult().TournamentSeasonId(), "s2");

    // The task is dropped without being run, so the exception has to come from the call itself.
    EXPECT_EQ(Failure([&] {
                  (void)remote->results->CreateOrUpdateRemoteTournamentPlayerResults(
                      {{Result(TournamentPlayerResultState::Pending, "s3"),
                        Result(TournamentPlayerResultState::Failed, "s4")},
                       false});
              }),
              "Failed is not supported!")
        << "thrown by the call, before the batch";
    // The s3 result was valid and stood before the bad one, so its absence shows that the call
    // sends nothing unless it can map the whole list.
    EXPECT_FALSE(Document("vesk_users/" + userId + "/tournaments_seasons_results", "s3"));
    // Made outside the check on purpose of order: the call has to return normally here, and the
    // failure comes only when the task is run.
    auto query = remote->results->GetRemoteTournamentPlayerResults(
        {userId, "", std::vector{TournamentPlayerResultState::Unknown}});
    EXPECT_THROW(Run(query), Platform::Exception)
        << "a query for a state without text fails before it is sent";
    // The slash in "a/b" would split the user id into two path segments and lead to a different
    // document. As above, the exception comes from the call and not from the task.
    EXPECT_THROW(
        (void)remote->results->CreateOrUpdateRemoteTournamentPlayerResults({{Entities::TournamentPlayerResult(
            "a/b", Config::TournamentId, "s1", TournamentPlayerResultState::Pending, 0, 0)}}),
        Platform::ArgumentException)
        << "an id is checked before it becomes a path";
}

// Writes two places that differ in nothing but their number, then replaces one of them and checks
// that the other is left alone.
TEST_F(RemoteDocumentsTest, RewardDocumentsAreReplacedWholeAndNamedByTheirPlace) {
    Entities::PlainReward coins(RewardType::Currency, std::nullopt, std::string("coins"), 5);
    Entities::PlainReward bottle(RewardType::CatalogItem, std::string("Bottle_02"), std::nullopt, 1);
    Entities::PlainReward unknown(RewardType::Unknown, std::nullopt, std::nullopt, 3);
    // The time read back later as `ReceivedAt` is the server's, not the 1 given here.
    auto group = [&](std::int32_t place, std::vector<Entities::PlainReward> rewards) {
        return Entities::PlainTournamentPlayerRewards(userId, Config::TournamentId, "s1", "summary", "score",
                                                      place, std::move(rewards), 1);
    };
    // The unknown reward stands between two good ones, so leaving it out must neither stop the
    // write nor disturb the order of the rest.
    Run(remote->rewards->CreateOrUpdateRemoteTournamentPlayerRewards(
        {{group(2, {coins, unknown, bottle}), group(7, {coins})}, true}));

    auto collection = "vesk_users/" + userId + "/tournaments_seasons_rewards";
    auto document = Document(collection, "s1-summary-score-2");
    ASSERT_TRUE(document);
    auto maps = document->GetValue("rewards", std::vector<MapValue>{});
    ASSERT_EQ(maps.size(), 2u) << "the reward of unknown type is not written";
    // Compares the whole map, so an empty catalog_item_id written for a currency reward would fail
    // here.
    EXPECT_EQ(maps[0], (MapValue{{"reward_type", Value("currency")},
                                 {"amount", Value(5)},
                                 {"currency_id", Value("coins")}}));
    EXPECT_EQ(maps[1].at("catalog_item_id"), Value("Bottle_02"));
    EXPECT_TRUE(Document(collection, "s1-summary-score-7")) << "another place, another document";

    auto read = Run(remote->rewards->GetRemoteTournamentPlayerRewards(userId));
    ASSERT_EQ(read.size(), 2u);
    // The checks by index rely on the read returning place 2 before place 7.
    const auto& second = read[0].PlainTournamentPlayerRewards();
    EXPECT_FALSE(read[0].IsDirty());
    EXPECT_EQ(second.UserId(), userId);
    EXPECT_EQ(second.TournamentId(), Config::TournamentId);
    EXPECT_EQ(second.TournamentSeasonId(), "s1");
    EXPECT_EQ(second.GameId(), "summary");
    EXPECT_EQ(second.GamePropertyId(), "score");
    EXPECT_EQ(second.Place(), 2);
    ExpectServerTime(second.ReceivedAt(), "received_at");
    // Three rewards went in and two come back, in their old order.
    EXPECT_EQ(second.Rewards(), (std::vector{coins, bottle}));

    // Sends the bottle alone. Had the write merged the lists, the coins of the first write would
    // still be there.
    Run(remote->rewards->CreateOrUpdateRemoteTournamentPlayerRewards({{group(2, {bottle})}, false}));
    read = Run(remote->rewards->GetRemoteTournamentPlayerRewards(userId));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].PlainTournamentPlayerRewards().Rewards(), (std::vector{bottle})) << "replaced whole";
    EXPECT_EQ(read[1].PlainTournamentPlayerRewards().Rewards(), (std::vector{coins})) << "place 7 untouched";
}

// One bad map makes the read throw, so a caller gets an error and not a list that silently lacks a
// reward.
TEST_F(RemoteDocumentsTest, AMalformedRewardMapFailsTheWholeRead) {
    // The last amount is 2 to the power of 40. Its low 32 bits are all zero, so cutting it down
    // instead of checking the range would turn it into an amount of 0.
    const std::pair<const char*, MapValue> cases[] = {
        {"no type", {{"amount", Value(1)}}},
        {"no amount", {{"reward_type", Value("currency")}}},
        {"type not text", {{"reward_type", Value(1)}, {"amount", Value(1)}}},
        {"amount beyond 32 bits",
         {{"reward_type", Value("currency")}, {"amount", Value(std::int64_t{1} << 40)}}}};
    for (const auto& [name, map] : cases) {
        // The cases share one path, so one malformed document is read at a time.
        ServerWrite(
            "vesk_users/" + userId + "/tournaments_seasons_rewards/s1-summary-score-1",
            {{"owner_id", Value(userId)}, {"rewards", Value(Platform::Cloud::ListValue{Value(map)})}});
        EXPECT_ANY_THROW(Run(remote->rewards->GetRemoteTournamentPlayerRewards(userId))) << name;
    }
}

// The first half reads a group of players from entries put on the server directly; the second half
// writes the started user's own entry through the statistics repository.
TEST_F(RemoteDocumentsTest, StatisticsMergeIntoThePlayersEntryAndTheGroupQueryFollowsJoinTimes) {
    auto at = [](std::int64_t seconds) {
        return Value(Platform::Cloud::Timestamp::FromUnixSeconds(seconds));
    };
    // An entry is named by season and user, and repeats both as fields. A read can therefore
    // compare the name with the content.
    auto entry = [&](const std::string& user, const std::string& season, std::int64_t joinedAt,
                     std::int64_t score) {
        ServerWrite(
            "vesk_tournaments_seasons_players/" + season + "-" + user,
            {{"user_id", Value(user)},
             {"season_id", Value(season)},
             {"joined_at", at(joinedAt)},
             {"game_statistics", Value(MapValue{{"summary", Value(MapValue{{"score", Value(score)}})}})}});
    };
    // With s2, a group time of 1000 and a limit of 3, "early" falls out by one second and "other"
    // by its season. The rest in order of joining are "exact" at 1000, "next" at 1500, the
    // impostor entry at 1800 and "late" at 2000, which the limit cuts off.
    entry("late", "s2", 2000, 1);
    entry("early", "s2", 999, 2);
    entry("exact", "s2", 1000, 3);
    entry("other", "s3", 1500, 4);
    entry("next", "s2", 1500, 5);
    // The entry's name and its user_id disagree. It is still returned and takes one of the three
    // places, but marked dirty.
    ServerWrite("vesk_tournaments_seasons_players/s2-impostor",
                {{"user_id", Value("victim")}, {"season_id", Value("s2")}, {"joined_at", at(1800)}});

    Korvashane::Vesk::Data::Tournaments::TournamentLeaderboardSettings leaderboard(
        userId, Config::TournamentId, "s2", "summary", "score");
    Entities::GameProperty score("score", GamePropertyType::Long, {});
    TestSupport::LogCapture log;
    // The descending order passed here does not rank the answer: "exact" with score 3 comes before
    // "next" with score 5, because the query follows the join times.
    auto group = Run(remote->profiles->GetRemoteTournamentPlayersProfiles(
        {leaderboard, score, Entities::SortingOrder::Desc, 3, 1000}));
    ASSERT_EQ(group.size(), 3u) << "at most the limit";
    EXPECT_EQ(group[0].UserId(), "exact") << "joined at the group time exactly";
    EXPECT_EQ(group[1].UserId(), "next");
    EXPECT_EQ(group[2].UserId(), "victim");
    EXPECT_TRUE(group[2].IsDirty()) << "names another player than its entry";
    EXPECT_TRUE(log.Contains("s2-impostor"));
    ASSERT_EQ(group[1].TournamentPlayerProfile().UserGameStatistics().size(), 1u);
    EXPECT_EQ(group[1].TournamentPlayerProfile().UserGameStatistics()[0].GamePropertyValue().PropertyValue(),
              PropertyValue(GamePropertyType::Long, std::int64_t{5}));

    // Statistics alone never make an entry: without the player's join nothing is written.
    const std::vector<Entities::UserGameStatisticsItem> score42 = {
        Statistic("summary", "score", PropertyValue(GamePropertyType::Long, std::int64_t{42}))};
    // No player is passed and the user has no entry in s2 yet, so the write has to fail and must
    // not leave a half-filled entry behind.
    EXPECT_ANY_THROW(Run(remote->statistics->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        {userId, "s2", Config::TournamentId, score42, {}, {}})));
    EXPECT_FALSE(Document("vesk_tournaments_seasons_players", "s2-" + userId));
    // The same statistic now comes with the player, which is enough to create the entry. Its join
    // time 1234 is stored as given, whereas a profile write with a new join stores the server's
    // time.
    Run(remote->statistics->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        {userId, "s2", Config::TournamentId, score42, {},
         Entities::TournamentPlayer(Entities::Player(userId, "Brave Otter", "a1", "de"), 1234, Config::TournamentId,
                                    "s2")}));
    // No player is needed this time, since the entry exists. Only the time is sent, so the score
    // of 42 has to survive from the write before.
    Run(remote->statistics->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
        {userId,
         "s2",
         Config::TournamentId,
         {Statistic("summary", "time", PropertyValue(GamePropertyType::Double, 3.5))},
         {},
         {}}));
    auto document = Document("vesk_tournaments_seasons_players", "s2-" + userId);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetValue("game_statistics.summary.score", std::int64_t{0}), 42)
        << "merged, not replaced";
    EXPECT_EQ(document->GetValue("game_statistics.summary.time", 0.0), 3.5);
    ExpectServerTime(document->GetTimestamp("updated_at", std::int64_t{0}), "updated_at");
    EXPECT_EQ(document->GetTimestamp("joined_at", std::int64_t{0}), 1234) << "the join went with the first write";
    EXPECT_EQ(document->GetValue("user_id", std::string()), userId);
    EXPECT_EQ(document->GetValue("season_id", std::string()), "s2")
        << "the entry names its season, as the cloud asks of every write of it";
}

// Uses no fixture, because the mappers need neither a user nor the cloud.
TEST(RemoteTournamentTexts, EnumerationTextsMatchTheCloudsAndUnsupportedValuesFail) {
    Remote::DocumentValueFromTournamentPlayerResultStateMapper resultText;
    Remote::TournamentPlayerResultStateFromDocumentValueMapper resultState;
    // The first pair spells out its type and the braces after it take theirs from it. Each text is
    // mapped in both directions.
    for (auto [state, text] : {std::pair{TournamentPlayerResultState::Pending, "pending"},
                               {TournamentPlayerResultState::Processed, "processed"},
                               {TournamentPlayerResultState::Confirmed, "confirmed"}}) {
        EXPECT_EQ(resultText.Map(state), text);
        EXPECT_EQ(resultState.Map(text), state);
    }
    // Failed exists as a state but has no text in the cloud, so "failed" is read like any strange
    // text.
    EXPECT_EQ(resultState.Map("failed"), TournamentPlayerResultState::Unknown);
    Remote::DocumentValueFromTournamentSeasonStateMapper seasonText;
    EXPECT_EQ(seasonText.Map(TournamentSeasonState::Completed), "completed");
    // A season in state none can be read, as s4 shows, but this mapper refuses to write that
    // state.
    EXPECT_THROW(seasonText.Map(TournamentSeasonState::None), Platform::NotImplementedException);
    Remote::DocumentValueFromRewardTypeMapper rewardText;
    EXPECT_EQ(rewardText.Map(RewardType::CatalogItem), "catalog_item");
    // Caught by hand so that the message can be checked too; `ADD_FAILURE` covers the case where
    // nothing is thrown.
    try {
        rewardText.Map(RewardType::Unknown);
        ADD_FAILURE();
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "'Unknown' is not supported for mapping!");
    }
    Remote::TournamentPeriodTypeFromDocumentValueMapper period;
    EXPECT_EQ(period.Map("once_in_a_month"), Entities::TournamentPeriod::OnceInMonth);
    // "none" is a known text with a value of its own and must not end up as Unknown.
    EXPECT_EQ(period.Map("none"), Entities::TournamentPeriod::None);
    Remote::TournamentSeasonDurationTypeFromDocumentValueMapper duration;
    EXPECT_EQ(duration.Map("hour"), Entities::TournamentSeasonDurationType::Hour);
    // The texts are case-sensitive.
    EXPECT_EQ(duration.Map("Hour"), Entities::TournamentSeasonDurationType::Unknown);
    Remote::RewardTypeFromDocumentValueMapper rewardType;
    EXPECT_EQ(rewardType.Map("currency"), RewardType::Currency);
    EXPECT_EQ(rewardType.Map("gem"), RewardType::Unknown);
}

}  // namespace

namespace {

// Breaks one rule at a time in an otherwise valid description. Rules are checked before the first
// write, so a refused description leaves no tournament document.
TEST_F(RemoteDocumentsTest, ThePublisherRefusesADescriptionThatBreaksARuleAndWritesNothing) {
    // The index of 2 to the power of 33 does not fit a 32-bit field. The last case renames the
    // fourth season to s1, which the first one already has.
    const std::pair<const char*, std::function<void(nlohmann::json&)>> cases[] = {
        {"an id that is a path", [](nlohmann::json& d) { d["seasons"][1]["id"] = "s2/x"; }},
        {"an unknown state", [](nlohmann::json& d) { d["seasons"][2]["state"] = "paused"; }},
        {"an unknown period", [](nlohmann::json& d) { d["tournament"]["period"] = "weekly"; }},
        {"a missing field", [](nlohmann::json& d) { d["seasons"][0].erase("end_date"); }},
        {"an index beyond 32 bits",
         [](nlohmann::json& d) { d["seasons"][0]["index"] = std::int64_t{1} << 33; }},
        {"a season named twice", [](nlohmann::json& d) { d["seasons"][3]["id"] = "s1"; }}};
    for (const auto& [name, breakIt] : cases) {
        // Made anew for each case, so that the breaks do not add up and each refusal has one
        // cause.
        auto description = Description();
        // s1 to s4 are on the server already from `SetUp`, so they can't show whether something
        // was written. A tournament t7 can, as nothing else publishes it.
        description["tournament"]["id"] = "t7";
        breakIt(description);
        EXPECT_THROW(Publish(description), std::invalid_argument) << name;
        EXPECT_FALSE(ServerRead("vesk_tournaments/t7")) << name;
    }
}

}  // namespace

namespace {

TEST_F(RemoteDocumentsTest, TheRemoteModuleMakesEachRepositoryOnceWithoutTouchingTheCloud) {
    // Held before the module is made, so an operation it started would still be pending when
    // counted and could not have finished unnoticed.
    Platform::Cloud::CloudApp::DefaultInstance()->HoldOperations();
    Remote::DI::RemoteTournamentsDataModule module(first.cloudCore);
    EXPECT_EQ(Platform::Cloud::CloudApp::DefaultInstance()->PendingOperations(), 0u);
    // Compares shared pointers, so equal means the same object. Two equal but separate
    // repositories would fail.
    EXPECT_EQ(module.GetRemoteTournamentsSeasonsRepositoryProvider()->Provide(),
              module.GetRemoteTournamentsSeasonsRepositoryProvider()->Provide());
    EXPECT_EQ(module.GetRemoteTournamentsPlayersRewardsRepositoryProvider()->Provide(),
              module.GetRemoteTournamentsPlayersRewardsRepositoryProvider()->Provide());
    // The default instance is shared, so operations must not stay held after the test.
    Platform::Cloud::CloudApp::DefaultInstance()->ReleaseOperations();
}

}  // namespace

namespace {

// Publishes the real sample file, so changing the number of its seasons or their states means
// changing the expectations here.
TEST_F(RemoteDocumentsTest, TheShippedSampleDescriptionPublishesOneSeasonInEachState) {
    // The path leads from the assets directory up to the tools directory, so both have to lie in
    // the same source tree.
    std::ifstream sample(std::filesystem::path(TESSALINE_ASSETS_DIR) / "../../Tools/TournamentPublisher/weekly-tournament.json");
    // Stops here if the file can't be opened, before the parser is given an empty stream.
    ASSERT_TRUE(sample);
    auto paths = Korvashane::Tools::TournamentPublisher::PublishToFile(nlohmann::json::parse(sample), ServerFile());
    // One tournament and four seasons. The tournament comes first, so the loop over the seasons
    // starts at 1.
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths[0], "vesk_tournaments/weekly");
    std::set<std::string> states;
    for (std::size_t i = 1; i < paths.size(); ++i)
        states.insert(ServerRead(paths[i])->fields.at("state").AsString());
    // Four seasons giving four different states means that no state occurs twice.
    EXPECT_EQ(states, (std::set<std::string>{"none", "announced", "running", "completed"}));
    auto last = Run(remote->seasons->GetLastRemoteTournamentSeason("weekly"));
    ASSERT_TRUE(last);
    // The season in state none is passed over, which leaves the announced one as the newest, just
    // as s3 is among the fixture's seasons.
    EXPECT_EQ(last->Season().State(), TournamentSeasonState::Announced);
}

}  // namespace
