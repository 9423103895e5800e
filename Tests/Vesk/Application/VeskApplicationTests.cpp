// The framework's root as the game reaches it: VeskApplication::GetInstance() over a fresh
// data folder, the shipped seed database and configuration assets, and the cloud emulator.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace {

namespace VK = Korvashane::Vesk;

// The root is one instance for the whole process, so it is dropped before and after each test;
// otherwise GetInstance could hand a test the root of the one before.
class VeskApplicationTest : public TestSupport::VeskInstallationsFixture {
protected:
    void SetUp() override {
        VeskInstallationsFixture::SetUp();
        VK::VeskApplication::SetInstanceForTests(nullptr);
    }
    void TearDown() override {
        // The root is let go before the base fixture resets the cloud context and the default
        // cloud app and clears the data folder path.
        VK::VeskApplication::SetInstanceForTests(nullptr);
        VeskInstallationsFixture::TearDown();
    }

    // A new process of the game on the first installation: a new root, a new cloud client.
    std::shared_ptr<VK::IVeskApplication> StartProcess() {
        // The old instance has to be dropped first, or GetInstance would return it again.
        // MakeCurrent follows before the new root is asked for, so that root finds this
        // installation's folder and device. The data folder is not emptied, which is what makes a
        // second call a restart.
        VK::VeskApplication::SetInstanceForTests(nullptr);
        first.MakeCurrent();
        return VK::VeskApplication::GetInstance();
    }
    // The table name is joined into the text because SQL cannot bind a table name as a parameter.
    // The alias V is the column that Query reads.
    std::int64_t Count(const std::string& table) { return Query("SELECT COUNT(*) AS V FROM " + table + ";"); }
    // The installation's own Count cannot serve here: this fixture calls MakeCurrent but not
    // Start, so first.databaseCore stays null. The statement must name its result V and give at
    // least one row, since only the first is read.
    std::int64_t Query(const std::string& sql) {
        // A reader of its own, beside the root's connection, as a tool would look at the file.
        auto database = VK::Core::Database::DatabaseCoreModule(
                            VK::Core::Database::DatabaseCoreModule::DefaultDatabasePath)
                            .GetDatabaseProvider()
                            ->Provide();
        database->Prepare();
        VK::Core::Database::ColumnValueMapper<std::int64_t> value("V");
        return database->Fetch(sql, value).at(0);
    }

    // As a member of the fixture it exists before SetUp and until after TearDown, so it also
    // catches what is logged while a root is made.
    TestSupport::LogCapture log;
};

TEST_F(VeskApplicationTest, TheRootIsMadeOnceAndOpensNothingUntilItIsUsed) {
    // MakeCurrent instead of Start, so the installation makes no modules of its own and anything
    // found in the folder would come from the root.
    first.MakeCurrent();
    auto application = VK::VeskApplication::GetInstance();
    EXPECT_EQ(VK::VeskApplication::GetInstance(), application);
    // The folder itself exists since the installation was constructed, so is_empty has a directory
    // to look at.
    EXPECT_TRUE(std::filesystem::is_empty(first.Folder())) << "no database file, no cloud session";
    EXPECT_FALSE(VK::Core::Cloud::CloudContext::IsAlive());

    EXPECT_EQ(application->GetAuthorizationService(), application->GetAuthorizationService());
    EXPECT_EQ(application->GetUsersService(), application->GetUsersService());
    EXPECT_EQ(application->GetGamesService(), application->GetGamesService());
    EXPECT_EQ(application->GetDailyChallengesService(), application->GetDailyChallengesService());
    // Two null pointers would also pass the equality check above, so this one shows that a service
    // was really made.
    EXPECT_NE(application->GetDailyChallengesService(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(first.Folder())) << "services open nothing while they are made";
}

// Runs two processes over one data folder. The first imports the configuration and signs in, and
// its user and row counts become the baseline; the second must find the same user and leave the
// counts as they were.
TEST_F(VeskApplicationTest, TheGameStartsAndSignsInAndASecondStartKeepsTheUserAndImportsNothing) {
    auto application = StartProcess();
    Run(application->Initialize(TestSupport::ShippedConfiguration()));
    EXPECT_TRUE(log.Contains("Database initialized!"));
    EXPECT_TRUE(log.Contains("Game environment initialized;"));
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - true);"));
    auto user = Run(application->GetAuthorizationService()->Authorize());
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
    ASSERT_TRUE(VK::Core::Cloud::CloudContext::IsAlive());
    auto cloudUser = Platform::Cloud::CloudApp::DefaultInstance()->Auth().CurrentUser();
    ASSERT_TRUE(cloudUser.has_value());
    EXPECT_EQ(user.Id(), cloudUser->Uid()) << "the local user took the cloud id";
    // Kept for comparison after the second start. The checks for more than zero matter, because
    // equal counts would prove little if nothing had been imported.
    const auto games = Count("GAMES"), currencies = Count("CURRENCIES"), catalog = Count("CATALOG_ITEMS");
    EXPECT_GT(games, 0);
    EXPECT_GT(currencies, 0);
    EXPECT_GT(catalog, 0);
    // One wallet for each currency, checked again after the second sign-in, where a repeated
    // creation would raise the count.
    EXPECT_EQ(Count("WALLETS"), currencies);
    const auto tournaments = Count("TOURNAMENTS");
    EXPECT_GT(tournaments, 0) << "the tournaments configuration is imported with the rest";
    // The signed-in user reaches the daily challenges through the cloud.
    auto months = Run(application->GetDailyChallengesService()->GetDailyChallengesMonthlySummaries(
        VK::Core::Entities::DataSource::Remote));
    EXPECT_FALSE(months.empty());
    // The cloud profile is created in the background; frames carry it before the process ends.
    Frames(200, 0);

    // Without this, lines from the first start could satisfy the checks below, and the last check
    // would not speak for the second start alone.
    log.Clear();
    application = StartProcess();
    Run(application->Initialize(TestSupport::ShippedConfiguration()));
    // Each of the six sections must report that it was skipped, for example "games configuration
    // asset is the same, ignore.". The unchanged counts further down support this from the
    // database side.
    for (const auto* section : {"game_properties", "games", "currencies", "catalog", "daily_challenges", "tournaments"})
        EXPECT_TRUE(log.Contains(std::string(section) + " configuration asset is the same, ignore.")) << section;
    auto again = Run(application->GetAuthorizationService()->Authorize());
    EXPECT_EQ(again.Id(), user.Id());
    EXPECT_EQ(again.Name(), user.Name());
    EXPECT_EQ(again.Avatar(), user.Avatar());
    // A second sign-in that made a new local user instead of finding the old one would leave two
    // rows here.
    EXPECT_EQ(Count("USERS"), 1);
    EXPECT_EQ(Count("GAMES"), games);
    EXPECT_EQ(Count("CURRENCIES"), currencies);
    EXPECT_EQ(Count("CATALOG_ITEMS"), catalog);
    EXPECT_EQ(Count("WALLETS"), currencies);
    EXPECT_EQ(Count("TOURNAMENTS"), tournaments);
    EXPECT_EQ(Run(application->GetDailyChallengesService()->GetDailyChallengesMonthlySummaries(
                      VK::Core::Entities::DataSource::Remote))
                  .size(),
              months.size());
    EXPECT_FALSE(log.Contains("Authorize remotely error"));
}

}  // namespace
