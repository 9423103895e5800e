/*
 * Checks how a player's tournament profile moves between the cloud entry and the device's rows:
 * what a pull replaces, what it leaves, and when a cloud creation is refused. Most tests put an
 * entry on the server with CloudEntry, run Pull, and then read the tables through PlayerRow or the
 * statistics repository. The dirty flag decides the outcome: a dirty row is a change still to be
 * sent and survives a pull, while a clean one takes the cloud's value. Stored statistics must also
 * match their tokens, which are made from the values as the table keeps them.
 */
#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"
#include "Vesk/Vesk.Data.Users/Local/DI/LocalUsersDataModule.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"
#include "Vesk/Vesk.Domain.Tournaments/SaveRemoteTournamentPlayerProfileUseCase.h"

using namespace PlayTests;
using Entities::GamePropertyType;
using Properties::PropertyValue;

namespace {

// Starts with a signed-in player who is not registered in any season; a test that needs a
// registration makes it itself.
class ProfilesTest : public PlayFixture {
protected:
    // Runs the pull to its end and gives its answer: true when a profile was stored or refreshed,
    // false when the cloud has no document for the player.
    bool Pull(const std::string& seasonId, bool encrypt = true) {
        return Run(domain->GetPullTournamentPlayerProfileUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, seasonId, encrypt}));
    }
    auto Players() { return local->GetLocalTournamentsPlayersRepositoryProvider()->Provide(); }
    // The player's entry of "s1" as the cloud holds it.
    void CloudEntry(std::int64_t joinedAt, double time = 0.0) {
        // The score is fixed at 3; tests vary the join time and the time statistic.
        MapValue summary{{Config::TimeProperty, Value(time)},
                         {Config::ScoreProperty, Value(std::int64_t{3})}};
        ServerWrite("vesk_tournaments_seasons_players/" + Remote::SeasonPlayerDocumentIds::Of(userId, "s1"),
                    {{"user_id", Value(userId)},
                     {"name", Value("Cloud Name")},
                     {"tournament_id", Value(Config::TournamentId)},
                     {"season_id", Value("s1")},
                     {"joined_at", Value(Platform::Cloud::Timestamp::FromUnixSeconds(joinedAt))},
                     {"game_statistics", Value(MapValue{{Config::GameId, Value(std::move(summary))}})}});
    }
    // Gives "joined_at/is_dirty", such as "500/1" for a dirty row joined at 500. The queries
    // filter by user and not by season, so it suits tests that hold the player in one season.
    std::string PlayerRow() {
        return std::to_string(Count("SELECT JOINED_AT AS V FROM TOURNAMENTS_PLAYERS WHERE USER_ID = '" +
                                    userId + "';")) +
               "/" +
               std::to_string(
                   Count("SELECT IS_DIRTY AS V FROM TOURNAMENTS_PLAYERS WHERE USER_ID = '" + userId + "';"));
    }
    // Every statistics row of the player in "s1" passes its token.
    void ExpectEveryStoredTokenVerifies(const std::string& after) {
        auto rows = Statistics()->Get(userId, Config::TournamentId, "s1");
        // Without this check an empty table would pass, as the loop below would have nothing to
        // verify.
        EXPECT_FALSE(rows.empty()) << after;
        for (const auto& row : rows)
            EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(row))
                << after << ": " << row.GamePropertyValue().GamePropertyId() << " stored as "
                << row.GamePropertyValue().PropertyValue().ValueText();
    }
};

// A dirty player row holds a join the cloud has not been told of (its creation failed): a
// pulled profile leaves it, as it leaves dirty statistics.
TEST_F(ProfilesTest, APulledProfileLeavesADirtyPlayerRowAndRefreshesACleanOne) {
    // Each round first resets the row to a join at 500, then pulls an entry that says 1234. The
    // dirty row stays "500/1" and the clean one becomes "1234/0"; the pull answers true both
    // times.
    struct Case {
        bool dirty;
        const char* expected;
    } cases[] = {{true, "500/1"}, {false, "1234/0"}};
    for (const auto& c : cases) {
        Players()->AddOrUpdateLocalTournamentPlayer(Local::LocalTournamentPlayer(
            Entities::TournamentPlayer(Entities::Player(userId, "", "", ""), 500, Config::TournamentId, "s1"),
            c.dirty));
        CloudEntry(1234);
        ASSERT_TRUE(Pull("s1"));
        EXPECT_EQ(PlayerRow(), c.expected) << (c.dirty ? "dirty" : "clean");
    }
}

// The column keeps five decimals: tokens are made from the values as stored, so values of
// more decimals received from the cloud still verify, by every path that stores them.
TEST_F(ProfilesTest, StatisticsWithMoreDecimalsThanTheColumnKeepsVerifyAfterThePullAndTheSave) {
    VK::Data::Users::Local::DI::LocalUsersDataModule users(first.databaseCore);
    // Built directly so that saving a profile is tested apart from the pull, over the same tables.
    Domain::SaveRemoteTournamentPlayerProfileUseCase save(
        database, users.GetLocalUsersRepositoryProvider()->Provide(), Players(), Statistics(),
        local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
        VK::Data::Games::Local::DI::LocalGamesDataModule(first.databaseCore).GetGamesPropertiesRepositoryProvider()->Provide());
    // A third, for example, is kept as 0.33333; a token made from the full double would not match
    // the value read back.
    for (double value : {2.123456789, 1.0 / 3, 0.1 + 0.2, 7.0000051}) {
        CloudEntry(1234, value);
        ASSERT_TRUE(Pull("s1"));
        ExpectEveryStoredTokenVerifies("the pull of " + std::to_string(value));

        Entities::TournamentPlayerProfile profile(
            Entities::TournamentPlayer(Entities::Player(userId, "", "", ""), 1234, Config::TournamentId,
                                       "s1"),
            {Entities::UserGameStatisticsItem(
                userId, Config::GameId,
                Properties::GamePropertyValue(Config::TimeProperty,
                                              PropertyValue(GamePropertyType::Double, value * 3)))});
        // The saved value is three times the pulled one, so this step has a new number to store
        // and sign instead of meeting the row the pull left.
        save.Execute({Remote::RemoteTournamentPlayerProfile(profile, false), true});
        ExpectEveryStoredTokenVerifies("the save of " + std::to_string(value * 3));

        // The rows are made clean again because a pull leaves dirty ones alone, and the next value
        // would then not be stored.
        Statistics()->SetDirty(userId, Config::TournamentId, "s1", false);
    }
}

TEST_F(ProfilesTest, APulledProfileRefreshesCleanRowsAndLeavesRowsNotYetPushed) {
    Register("s2");
    // The creation and its follow-up pull must be over before the score changes, so that the 42 is
    // the one change still waiting when Pull runs.
    Settle();
    domain->GetApplyTournamentGameStatisticsUseCaseProvider()->Provide()->Execute(
        {userId, Config::TournamentId, "s2", Config::GameId,
         {{Config::ScoreProperty, PropertyValue(GamePropertyType::Long, std::int64_t{42})}}});
    ASSERT_TRUE(Pull("s2"));
    auto score = Statistic("s2", Config::ScoreProperty);
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->IsDirty());
    EXPECT_EQ(score->GamePropertyValue().PropertyValue(), PropertyValue(GamePropertyType::Long, std::int64_t{42}))
        << "the cloud's older zero did not replace the change";
    // The time was not played, so its row is clean; the same pull refreshes it and its token must
    // verify.
    auto time = Statistic("s2", Config::TimeProperty);
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->IsDirty());
    EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(*time));
}

TEST_F(ProfilesTest, ThePullOfAPlayerWithoutCloudDocumentStoresNothing) {
    EXPECT_FALSE(Pull("s2"));
    // Counts the whole table, which works because nothing has registered the player before the
    // pull.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 0);
}

// Without a player row there is nothing to send; a clean one without a result (a pulled season,
// not marked for a new account) has no join to send either.
TEST_F(ProfilesTest, TheCloudCreationOfAPlayerWithoutLocalRowsOrOfACleanPulledOneIsAnErrorAndAnswersFalse) {
    Domain::CreateRemoteTournamentPlayerProfileUseCase create(
        database, local->GetLocalTournamentsPlayersRepositoryProvider()->Provide(),
        local->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(), Statistics(), Results(),
        remote->profiles, local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
        local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide(),
        VK::Data::Games::Local::DI::LocalGamesDataModule(first.databaseCore).GetGamesPropertiesRepositoryProvider()->Provide());
    // The message is accepted at either log level. Clearing the log afterwards makes the second
    // call prove its own message instead of finding the first one's.
    auto refused = [&](const char* what) {
        EXPECT_FALSE(Run(create.Execute({userId, Config::TournamentId, "s1", true}))) << what;
        EXPECT_TRUE(
            log.Contains(Platform::LogLevel::Exception, "Both Player profile and Player result are required!") ||
            log.Contains(Platform::LogLevel::Error, "Both Player profile and Player result are required!"))
            << what;
        log.Clear();
    };
    refused("no rows");
    CloudEntry(1234);
    ASSERT_TRUE(Pull("s1"));
    // Confirms the second case is set up as meant: a player row is there and clean, so the refusal
    // comes from the missing result and not from a missing player.
    ASSERT_EQ(PlayerRow(), "1234/0");
    refused("a clean pulled player without a result");
    // The refused creation must not leave a result behind to fill the gap.
    EXPECT_FALSE(Results()->GetLocalTournamentPlayerResult(userId, Config::TournamentId, "s1"));
}

// Two calls to Provide must give different objects; a provider that kept one instance would return
// equal pointers.
TEST_F(ProfilesTest, DomainUseCasesAreMadeAnewForEveryRequest) {
    auto provider = domain->GetRegisterPlayerInTournamentUseCaseProvider();
    EXPECT_NE(provider->Provide(), provider->Provide());
    EXPECT_NE(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide(),
              domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide());
}

}  // namespace
