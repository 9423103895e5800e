#include <gtest/gtest.h>

#include "Tests/Vesk/Tournaments/Play/PlayFixture.h"
#include "Vesk/Vesk.Domain.Tournaments/CreateRemoteTournamentPlayerProfileUseCase.h"

using namespace PlayTests;
using Entities::GamePropertyType;
using Properties::PropertyValue;

namespace {

class ProfilesTest : public PlayFixture {
protected:
    bool Pull(const std::string& seasonId, bool encrypt = true) {
        return Run(domain->GetPullTournamentPlayerProfileUseCaseProvider()->Provide()->Execute(
            {userId, Config::TournamentId, seasonId, encrypt}));
    }
};

TEST_F(ProfilesTest, APulledProfileRefreshesCleanRowsAndLeavesRowsNotYetPushed) {
    Register("s2");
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
    auto time = Statistic("s2", Config::TimeProperty);
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->IsDirty());
    EXPECT_TRUE(Local::LocalTournamentPlayerGameStatisticsItemAuthenticator().IsAuthentic(*time));
}

TEST_F(ProfilesTest, ThePullOfAPlayerWithoutCloudDocumentStoresNothing) {
    EXPECT_FALSE(Pull("s2"));
    EXPECT_EQ(Count("SELECT COUNT(*) AS V FROM TOURNAMENTS_PLAYERS;"), 0);
}

TEST_F(ProfilesTest, TheCloudCreationOfAPlayerWithoutLocalRowsIsAnErrorAndAnswersFalse) {
    Domain::CreateRemoteTournamentPlayerProfileUseCase create(
        local->GetLocalTournamentsPlayersRepositoryProvider()->Provide(),
        local->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide(), Statistics(), Results(),
        remote->profiles, local->GetLocalTournamentPlayerGameStatisticsItemAuthenticatorProvider()->Provide(),
        local->GetLocalTournamentPlayerResultAuthenticatorProvider()->Provide());
    EXPECT_FALSE(Run(create.Execute({userId, Config::TournamentId, "s1", true})));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Exception, "Both Player profile and Player result are required!") ||
                log.Contains(Platform::LogLevel::Error, "Both Player profile and Player result are required!"));
}

TEST_F(ProfilesTest, DomainUseCasesAreMadeAnewForEveryRequest) {
    auto provider = domain->GetRegisterPlayerInTournamentUseCaseProvider();
    EXPECT_NE(provider->Provide(), provider->Provide());
    EXPECT_NE(domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide(),
              domain->GetGetTournamentLeaderboardPlayersUseCaseProvider()->Provide());
}

}  // namespace
