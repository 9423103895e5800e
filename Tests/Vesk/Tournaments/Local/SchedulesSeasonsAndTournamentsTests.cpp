/*
 * Checks the stores for schedules, seasons, tournaments, texts and configured rewards on one
 * shared fixture. Writes go through the stores, and the outcome is read back field by field or as
 * one line of text joined in SQL. Rows that name an unknown tournament are dropped quietly, while
 * values that can't be stored or read throw. Later tests combine the stores: a tournament takes
 * its active flag from its schedule and its last season from the season rows, and a player's
 * result is read together with the rewards stored for it.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentFromCursorMapper.h"
#include "Vesk/Vesk.Data.Tournaments/Local/TournamentSeasonStateFromEntryValueMapper.h"

namespace LocalTournamentsTests {
namespace {

using Entities::TournamentSeasonState;

class SchedulesAndSeasonsTest : public LocalTournamentsTest {
protected:
    // Start date, duration type, announce time and group offset are fixed, so tests vary just the
    // flag, period, duration and tournament. The fixed numbers 5000, 3600 and 600 differ from each
    // other, which would reveal swapped columns in ScheduleRow.
    static Entities::TournamentSchedule Schedule(bool isActive, Entities::TournamentPeriod period,
                                                 std::int32_t duration,
                                                 const std::string& tournamentId = Config::TournamentId) {
        return Entities::TournamentSchedule(tournamentId, isActive, 5000, period,
                                            Entities::TournamentSeasonDurationType::Week, 3600, duration,
                                            600);
    }
    // GROUP_CONCAT joins the rows of the whole table, so one comparison checks both the content
    // and that there is exactly one schedule. A second row would appear after a comma.
    std::string ScheduleRow() {
        return Text(
            "SELECT GROUP_CONCAT(TOURNAMENT_ID || ':' || TOURNAMENT_PERIOD_ID || ':' || START_DATE || ':' || "
            "TOURNAMENT_SEASON_DURATION_TYPE_ID || ':' || SEASON_DURATION || ':' || SEASON_ANNOUNCE_TIME || "
            "':' || "
            "SEASON_GROUP_TIME_OFFSET || ':' || IS_ACTIVE) AS V FROM TOURNAMENTS_SCHEDULES;");
    }
    // The inner SELECT sorts by tournament and then by index, so expected strings list the seasons
    // of t1 in index order before those of t2.
    std::string States() {
        return Text(
            "SELECT GROUP_CONCAT(ID || '=' || TOURNAMENT_SEASON_STATE_ID) AS V FROM (SELECT * FROM "
            "TOURNAMENTS_SEASONS "
            "ORDER BY TOURNAMENT_ID, SEASON_INDEX);");
    }
};

TEST_F(SchedulesAndSeasonsTest, AScheduleIsStoredOncePerTournamentAndRefusedForAnUnknownOne) {
    Schedules()->AddOrUpdateTournamentSchedule(Schedule(true, Entities::TournamentPeriod::OnceInDay, 1));
    // Same tournament with another period, duration and flag: the row is overwritten, so a
    // tournament never has two schedules.
    Schedules()->AddOrUpdateTournamentSchedule(Schedule(false, Entities::TournamentPeriod::OnceInWeek, 2));
    EXPECT_EQ(ScheduleRow(), "t1:once_in_a_week:5000:week:2:3600:600:0");

    // No exception is expected for the unknown tournament t9; the schedule is simply not stored.
    // The unmapped period 9 below does throw. Neither attempt may alter the row of t1, which the
    // last comparison confirms.
    Schedules()->AddOrUpdateTournamentSchedule(
        Schedule(true, Entities::TournamentPeriod::OnceInDay, 1, "t9"));
    EXPECT_EQ(Failure([&] {
                  Schedules()->AddOrUpdateTournamentSchedule(
                      Schedule(true, static_cast<Entities::TournamentPeriod>(9), 3));
              }),
              "Platform::Exception: 9 is not supported!");
    EXPECT_EQ(ScheduleRow(), "t1:once_in_a_week:5000:week:2:3600:600:0");
}

TEST_F(SchedulesAndSeasonsTest, SeasonsAreReplacedOrKeptAndReadBackFieldByField) {
    Seasons()->AddOrIgnore({Season("s2", 2, TournamentSeasonState::Announced)});
    // Only the id s2 matches the stored season. Index 7 and the running state must both be
    // ignored, since an existing row is kept whole.
    Seasons()->AddOrIgnore({Season("s2", 7, TournamentSeasonState::Running)});
    auto kept = Seasons()->GetTournamentSeason("s2");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->Index(), 2);
    EXPECT_EQ(kept->State(), TournamentSeasonState::Announced);

    // Every field besides id and tournament gets a new value, and the numbers are all different,
    // so a column that is not updated or is mixed up with another shows in the checks below.
    Seasons()->AddOrUpdate({Entities::TournamentSeason("s2", 3, Config::TournamentId,
                                                       TournamentSeasonState::Completed, 90, 11, 22, 33)});
    auto replaced = Seasons()->GetTournamentSeason("s2");
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->Index(), 3);
    EXPECT_EQ(replaced->State(), TournamentSeasonState::Completed);
    EXPECT_EQ(replaced->GroupTimeOffset(), 90);
    EXPECT_EQ(replaced->AnnounceDate(), 11);
    EXPECT_EQ(replaced->StartDate(), 22);
    EXPECT_EQ(replaced->EndDate(), 33);

    EXPECT_FALSE(Seasons()->Contains("s9"));
    EXPECT_FALSE(Seasons()->GetTournamentSeason("s9").has_value());
    // The refused season comes first, so finding s4 afterwards proves that the batch did not stop
    // there.
    Seasons()->AddOrUpdate({Season("s9", 9, TournamentSeasonState::Running, "t9"),
                            Season("s4", 4, TournamentSeasonState::Running)});
    EXPECT_FALSE(Seasons()->Contains("s9")) << "a season of an unknown tournament is refused";
    EXPECT_TRUE(Seasons()->Contains("s4")) << "and the batch goes on";
}

TEST_F(SchedulesAndSeasonsTest, ASeasonInStateNoneRollsItsBatchBack) {
    // Season s2 is valid and listed before the one in state None. Its absence afterwards shows
    // that an exception undoes the whole batch, unlike a row refused by the database.
    EXPECT_EQ(InnerFailure([&] {
                  Seasons()->AddOrUpdate({Season("s2", 2, TournamentSeasonState::Running),
                                          Season("s3", 3, TournamentSeasonState::None)});
              }),
              "Platform::Exception: 'none' state is forbidden for saving");
    EXPECT_FALSE(Seasons()->Contains("s2"));

    // The store never writes 'none', so the value is put in directly. Reading it fails as well,
    // with a different exception type than saving.
    Tamper("UPDATE TOURNAMENTS_SEASONS SET TOURNAMENT_SEASON_STATE_ID = 'none' WHERE ID = 's1';");
    EXPECT_EQ(Failure([&] { Seasons()->GetTournamentSeason(Config::SeasonId); }),
              "Platform::NotImplementedException: none is not supported for mapping!");
}

TEST_F(SchedulesAndSeasonsTest, CompletingSeasonsTouchesOnlyEarlierOnesOfTheTournament) {
    ASSERT_EQ(database->Execute("INSERT INTO TOURNAMENTS(ID, CLASS, FAMILY) VALUES ('t2', 'c', 'f');"), 1);
    // The indexes surround the limit of 5 used below, the earlier seasons have different states,
    // and b1 has a low index but belongs to t2.
    Seasons()->AddOrUpdate(
        {Season("a2", 2, TournamentSeasonState::Running), Season("a4", 4, TournamentSeasonState::Unknown),
         Season("a5", 5, TournamentSeasonState::Running), Season("a6", 6, TournamentSeasonState::Announced),
         Season("b1", 1, TournamentSeasonState::Running, "t2")});
    // The limit is exclusive: a2 and a4 are completed, even though a4 was Unknown, while a5 at
    // index 5 keeps running and a6 stays announced. b1 is untouched despite its index 1, because
    // the tournament must match too.
    Seasons()->CompleteAllSeasonsInTournament(Config::TournamentId, 5);
    EXPECT_EQ(States(), "s1=completed,a2=completed,a4=completed,a5=running,a6=announced,b1=running");
}

TEST_F(SchedulesAndSeasonsTest, ATournamentIsActiveOnlyByItsScheduleAndCarriesItsLastSeason) {
    auto tournament = Tournaments()->GetTournament(Config::TournamentId);
    ASSERT_TRUE(tournament.has_value());
    EXPECT_EQ(tournament->Class(), "leaderboard");
    EXPECT_EQ(tournament->Family(), "weekly");
    // A running season alone does not make a tournament active; that takes a schedule whose flag
    // is set.
    EXPECT_FALSE(tournament->IsActive()) << "no schedule yet";
    ASSERT_TRUE(tournament->LastSeason().has_value());
    EXPECT_EQ(tournament->LastSeason()->Id(), Config::SeasonId);
    EXPECT_EQ(tournament->LastSeason()->State(), TournamentSeasonState::Running);
    EXPECT_EQ(tournament->LastSeason()->StartDate(), Config::SeasonStartDate);

    Schedules()->AddOrUpdateTournamentSchedule(Schedule(true, Entities::TournamentPeriod::OnceInWeek, 1));
    // s3 is stored before s2, so taking the row stored last would wrongly give s2.
    Seasons()->AddOrUpdate(
        {Season("s3", 3, TournamentSeasonState::Announced), Season("s2", 2, TournamentSeasonState::Running)});
    tournament = Tournaments()->GetTournament(Config::TournamentId);
    EXPECT_TRUE(tournament->IsActive());
    EXPECT_EQ(tournament->LastSeason()->Id(), "s3") << "the highest index, whatever the order of storing";

    ASSERT_EQ(database->Execute("INSERT INTO TOURNAMENTS(ID, CLASS, FAMILY) VALUES ('t2', 'c', 'f');"), 1);
    EXPECT_FALSE(Tournaments()->GetTournament("t2")->LastSeason().has_value());
    EXPECT_FALSE(Tournaments()->GetTournament("t9").has_value());
}

TEST_F(SchedulesAndSeasonsTest, ATournamentRowWithoutAScheduleIsNeverActive) {
    // The mapper is fed a made-up row to reach a combination that is hard to store: no schedule,
    // but an active flag of 1. The -1 marks an absent schedule or season and has to outweigh the
    // flag. No season columns are selected, so HAS_SEASON alone must lead to an empty last season.
    Local::TournamentFromCursorMapper mapper(
        std::make_shared<Local::TournamentSeasonStateFromEntryValueMapper>());
    auto rows = database->Fetch(
        "SELECT 't1' AS TOURNAMENT_ID, 'c' AS CLASS, 'f' AS FAMILY, -1 AS HAS_SCHEDULE, 1 AS IS_ACTIVE, "
        "-1 AS HAS_SEASON;",
        mapper);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].IsActive());
    EXPECT_FALSE(rows[0].LastSeason().has_value());
}

TEST_F(SchedulesAndSeasonsTest, TextsRewardsAndResultRewardsOfTheConfiguredTournament) {
    auto info = Tournaments()->GetTournamentInfo(Config::TournamentId, "de");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Name(), "Wochenpokal");
    EXPECT_EQ(info->Cover(), "Covers/t1");
    EXPECT_EQ(info->Icon(), "Icons/t1");
    EXPECT_EQ(info->Priority(), 3);
    // There is no fallback to another language: a missing translation gives no info at all.
    EXPECT_FALSE(Tournaments()->GetTournamentInfo(Config::TournamentId, "fr").has_value());

    // The checks rely on order, with place 1 first and places 2 to 5 second. Rewards belong to one
    // statistic, so the time property has none.
    auto rewards = TournamentRewards()->GetTournamentRewards(Config::TournamentId, Config::GameId,
                                                             Config::ScoreProperty);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].PlaceRange(), Entities::RewardPlaceRange(1, 1));
    EXPECT_EQ(rewards[0].Reward().CatalogItem()->Path(), "Bottles/Bottle_02");
    EXPECT_EQ(rewards[1].PlaceRange(), Entities::RewardPlaceRange(2, 5));
    EXPECT_EQ(rewards[1].Reward().Currency()->Id(), Config::CurrencyId);
    EXPECT_EQ(rewards[1].Reward().Amount(), 50);
    EXPECT_TRUE(TournamentRewards()
                    ->GetTournamentRewards(Config::TournamentId, Config::GameId, Config::TimeProperty)
                    .empty());

    // This fixture adds no users of its own, unlike ResultsTest, so the user has to exist before a
    // result is stored for it.
    AddUser("u1");
    EXPECT_TRUE(ResultRewards()
                    ->GetTournamentPlayerResultRewards("u1", Config::TournamentId, Config::SeasonId)
                    .empty());
    // A result without any reward still yields one entry, with its reward left empty. Without a
    // result the list is empty, as checked just above.
    Results()->AddOrUpdate({Result("u1", TournamentPlayerResultState::Processed, 10, 20, true)});
    auto withoutReward =
        ResultRewards()->GetTournamentPlayerResultRewards("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_EQ(withoutReward.size(), 1u);
    EXPECT_EQ(withoutReward[0].Result().State(), TournamentPlayerResultState::Processed);
    EXPECT_FALSE(withoutReward[0].Reward().has_value());

    // Two rewards for the same result give two entries, each repeating the result. Callers must
    // therefore not take the number of entries for the number of results.
    Rewards()->AddOrReplace({Coins("u1", 50), Bottle("u1")});
    auto withRewards =
        ResultRewards()->GetTournamentPlayerResultRewards("u1", Config::TournamentId, Config::SeasonId);
    ASSERT_EQ(withRewards.size(), 2u);
    for (const auto& entry : withRewards) {
        ASSERT_TRUE(entry.Reward().has_value());
        EXPECT_EQ(entry.Result().CreatedAt(), 10);
        EXPECT_EQ(entry.Reward()->Place(), 2);
    }
}

}  // namespace
}  // namespace LocalTournamentsTests
