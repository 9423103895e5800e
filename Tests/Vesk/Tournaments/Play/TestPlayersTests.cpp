/*
 * Checks the use case that fills a season with generated players on the device. Add wires it up by
 * hand from the local repositories and a predictable name generator, runs it and returns its
 * answer. The tests then count rows in the tables and read the local leaderboard. None of them
 * registers the fixture's own player, so the tournament tables hold generated players only.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Random.h"
#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"
#include "Vesk/Vesk.Domain.Tournaments/AddTestPlayersToTournamentUseCase.h"

using namespace PlayTests;

namespace {

// Names and avatars without the word lists of the users configuration.
class CountingGenerator final : public VK::Data::Users::IUsersAttributesGeneratorGateway {
public:
    void SetGeneratorProperties(const VK::Data::Users::UsersAttributesGeneratorProperties&) override {}
    // Raises the counter that the avatar below merely reads. Name and avatar carry the same number
    // only if the name is asked for first, as in "Test Player 1" and "avatar_1".
    Platform::Async::Task<std::string> GetRandomUserName() override { co_return "Test Player " + std::to_string(++_names); }
    Platform::Async::Task<std::string> GetRandomUserAvatar() override { co_return "avatar_" + std::to_string(_names); }
    // A fixed code that the test can look for in the COUNTRY column.
    std::string GetCultureCountryCode() override { return "de"; }

private:
    int _names = 0;
};

class TestPlayersTest : public PlayFixture {
protected:
    // Builds fresh modules on the first device's database, so the rows land where Count looks for
    // them. The use case is a local object and stays alive until Run has finished the task.
    bool Add(const std::string& seasonId, std::int32_t amount) {
        auto games = std::make_shared<VK::Data::Games::Local::DI::LocalGamesDataModule>(first.databaseCore);
        auto users = std::make_shared<VK::Data::Users::Local::DI::LocalUsersDataModule>(first.databaseCore);
        Domain::AddTestPlayersToTournamentUseCase useCase(
            database, std::make_shared<CountingGenerator>(), games->GetGamesRepositoryProvider()->Provide(),
            users->GetLocalUsersRepositoryProvider()->Provide(),
            games->GetGamesPropertiesRepositoryProvider()->Provide(),
            local->GetLocalTournamentsPlayersRepositoryProvider()->Provide(),
            local->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(), Results(), Statistics(),
            local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
            local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide());
        return Run(useCase.Execute({Config::TournamentId, seasonId, amount}));
    }
};

TEST_F(TestPlayersTest, TestPlayersAreNewLocalUsersInTheSeasonWithRandomStatisticsAndPendingResults) {
    // Has to come before Add, where the values are drawn. A fixed seed keeps the check for a
    // non-zero score from depending on luck.
    Platform::Random::SetSeed(7);
    // The fixture has users of its own, so the test compares with a starting count instead of
    // expecting exactly 3.
    const auto users = Count("SELECT COUNT(*) AS V FROM USERS;");
    ASSERT_TRUE(Add("s1", 3));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), users + 3);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS WHERE NAME LIKE 'Test Player %' AND COUNTRY = 'de' AND IS_DIRTY = 1;"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS WHERE TOURNAMENT_SEASON_ID = 's1' AND "
                    "IS_DIRTY = 1 AND JOINED_AT = " + std::to_string(Now()) + ";"),
              3);
    // These results have no creation time, only an update time; a player who registers gets the
    // join time as CreatedAt instead.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_RESULTS WHERE CREATED_AT = 0 AND UPDATED_AT = " +
                    std::to_string(Now()) + " AND TOURNAMENT_PLAYER_RESULT_STATE_ID = 'pending';"),
              3);
    // Three players with the two configured properties each give 3 * 2 = 6 rows.
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS_GAMES_STATISTICS;"), 6);
    // Also catches an empty leaderboard, for which the range checks in the loop would never run.
    bool anyNonZero = false;
    for (const auto& row : Run(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide()->Execute(
             {VK::Data::Tournaments::TournamentLeaderboardSettings(userId, Config::TournamentId, "s1", Config::GameId,
                                                                   Config::ScoreProperty),
              Entities::GameProperty(Config::ScoreProperty, Entities::GamePropertyType::Long,
                                     Entities::GamePropertyUpdateMethod::Max),
              Entities::DataSource::Local}))) {
        const auto& value = row.Score().PropertyValue();
        // Checked first because std::get throws when the variant holds another type.
        ASSERT_TRUE(value.IsInt64()) << value.ToString();
        EXPECT_GE(std::get<std::int64_t>(value.Value()), 0);
        EXPECT_LT(std::get<std::int64_t>(value.Value()), 10000);
        anyNonZero = anyNonZero || !value.IsZero();
    }
    EXPECT_TRUE(anyNonZero) << "the test players compete in the season's leaderboard with drawn values";
}

TEST_F(TestPlayersTest, NoAmountAddsNobody) {
    const auto users = Count("SELECT COUNT(*) AS V FROM USERS;");
    EXPECT_TRUE(Add("s1", 0));
    // A negative amount is treated like zero: the call succeeds and writes nothing.
    EXPECT_TRUE(Add("s1", -2));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM USERS;"), users);
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 0);
}

}  // namespace
