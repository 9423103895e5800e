/*
 * Checks how the data module hands out its repositories. Each provider must return the same object
 * on a second call, and the profiles repository must hold the very statistics repository that the
 * module gives to others. A separate test without the fixture shows that constructing the module
 * opens no database and that a null core is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Tests/Vesk/Tournaments/Local/LocalTournamentsTest.h"

namespace LocalTournamentsTests {
namespace {

using ModuleTest = LocalTournamentsTest;

// Every getter answers one object for the run.
template <typename Provider>
void ExpectSingleInstance(const Provider& provider) {
    // The first result stays held during the second call, so a provider that made a new object
    // each time would return a different address.
    auto first = provider->Provide();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, provider->Provide());
}

TEST_F(ModuleTest, EveryRepositoryIsMadeOnceAndTheProfilesShareTheStatisticsRepository) {
    ExpectSingleInstance(module->GetTournamentsRepositoryProvider());
    ExpectSingleInstance(module->GetTournamentsRewardsRepositoryProvider());
    ExpectSingleInstance(module->GetTournamentsSchedulesRepositoryProvider());
    ExpectSingleInstance(module->GetTournamentsSeasonsRepositoryProvider());
    ExpectSingleInstance(module->GetTournamentsLeaderboardsRepositoryProvider());
    ExpectSingleInstance(module->GetTournamentsPlayersResultRewardsRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentsPlayersRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentPlayersProfilesRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentsPlayersResultsRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentsPlayersRewardsRepositoryProvider());
    ExpectSingleInstance(module->GetLocalTournamentsPlayersGamesResultsRepositoryProvider());

    // A fresh module, asked for the profiles first: a statistic written through the
    // statistics getter shows in the profile, and the statistics repository is one object.
    auto fresh = std::make_shared<Local::DI::LocalTournamentsDataModule>(databaseCore);
    auto profiles = fresh->GetLocalTournamentPlayersProfilesRepositoryProvider()->Provide();
    auto statistics = fresh->GetLocalTournamentsPlayersGamesStatisticsRepositoryProvider()->Provide();
    // Had the profiles repository made a statistics repository of its own, the count would be 2:
    // this variable and the provider.
    EXPECT_EQ(statistics.use_count(), 3) << "held here, by its provider and by the profiles repository";
    // AddUser and Join do not go through the fresh module. Its repositories still see the rows
    // because both modules work on the same databaseCore.
    AddUser("u1");
    Join("u1");
    statistics->AddOrUpdate({Score("u1", 3)});
    EXPECT_EQ(profiles->GetLocalTournamentPlayerProfile(Config::TournamentId, Config::SeasonId, "u1")
                  ->UserGameStatistics()
                  .size(),
              1u);
}

TEST(LocalTournamentsDataModuleTest, BuildingTheModuleTouchesNoDatabase) {
    int opened = 0;
    // The factory counts its calls. Its null result is never used as long as construction leaves
    // the factory alone, which the count of 0 confirms.
    auto core = std::make_shared<VK::Core::Database::DatabaseCoreModule>(
        std::function<std::shared_ptr<VK::Core::Database::IDatabase>()>(
            [&opened]() -> std::shared_ptr<VK::Core::Database::IDatabase> {
                ++opened;
                return nullptr;
            }));
    Local::DI::LocalTournamentsDataModule module(core);
    EXPECT_EQ(opened, 0);
    // The null core is reported at construction, not at the first use of a repository.
    EXPECT_THROW(Local::DI::LocalTournamentsDataModule(nullptr), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace LocalTournamentsTests
