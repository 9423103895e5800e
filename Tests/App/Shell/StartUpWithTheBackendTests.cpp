#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Network/Reachability.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/FakeAnalyticsService.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace AppTests {
namespace {

using Korvashane::Tessaline::App::AppInitializationModel;
using TestSupport::FakeAnalyticsService;

// The game's database in the data folder: a copy of the shipped seed, under the seed's file name.
constexpr const char* kDatabaseFile = "VeskSqlDatabase.bytes";

class QuietRevenueModel : public Korvashane::Tessaline::App::Analytics::IAdRevenueTrackingModel {
public:
    int cleanUps = 0;
    void Initialize() override {}
    void SendReceivedAdRevenue() override { ++cleanUps; }
    void Dispose() override {}
};

class CountingAdsGateway : public TestSupport::FakeAdsGateway {
public:
    int starts = 0;
    // Having co_return makes this a coroutine that awaits nothing, so the ads step of the start-up
    // needs no frames of its own.
    Platform::Async::Task<> Initiailze() override {
        ++starts;
        co_return;
    }
};

// The start-up over the real backend in an installation of its own, in the conditions a
// player's device may be in.
class StartUpWithTheBackendTests : public TestSupport::FrameFixture {
protected:
    // Everything reset here is global and would be seen by the next test. The base fixture goes
    // last, once the backend is gone.
    void TearDown() override {
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        Platform::Network::Reachability::SetReachable(true);
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Storage::DataFolder::SetPath({});
        FrameFixture::TearDown();
    }
    TestSupport::TempDir dir;
};

TEST_F(StartUpWithTheBackendTests, TheSequenceRunsToItsEndOfflineWithACorruptDatabaseAndOverACloudThatNeverAnswers) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> arrange;
    };
    const std::vector<Case> cases{
        {"an empty data folder", [](const std::filesystem::path&) {}},
        {"offline", [](const std::filesystem::path&) { Platform::Network::Reachability::SetReachable(false); }},
        {"a corrupt database",
         [](const std::filesystem::path& folder) {
             // 4096 copies of one byte cannot begin with the SQLite header text, so the check at
             // the end passes only if the start-up replaced the file.
             std::ofstream(folder / kDatabaseFile, std::ios::binary) << std::string(4096, '\x5A');
         }},
        {"a cloud that never answers",
         [](const std::filesystem::path&) { Platform::Cloud::CloudApp::DefaultInstance()->SetServerSilent(true); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto device = "device-" + std::to_string(++n);
        TestSupport::VeskInstallation installation(dir / device, device);
        installation.MakeCurrent();
        Platform::Storage::PreferenceStore::ResetInstance();
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        // Must come before arrange: the offline case turns the network off, and without this line
        // the two cases after it would run offline too.
        Platform::Network::Reachability::SetReachable(true);
        c.arrange(dir / device);

        auto ads = std::make_shared<CountingAdsGateway>();
        auto cloud = std::make_shared<FakeAnalyticsService>("cloud");
        auto attribution = std::make_shared<FakeAnalyticsService>("attribution");
        auto social = std::make_shared<FakeAnalyticsService>("social");
        auto revenue = std::make_shared<QuietRevenueModel>();
        AppInitializationModel model(ads, cloud, {attribution, social}, revenue);
        auto task = model.Initialize();
        // The limits are for a start that never completes, which the silent cloud could otherwise
        // cause.
        EXPECT_NO_THROW(Platform::Async::RunUntilComplete(task, {.maxFrames = 6000, .maxRealSeconds = 120}));
        EXPECT_EQ(cloud->initializeCalls, 1);
        EXPECT_EQ(ads->starts, 1);
        EXPECT_EQ(attribution->initializeCalls + social->initializeCalls, 2);
        EXPECT_EQ(revenue->cleanUps, 1);
        // Whatever the start found, the game's database is a usable one afterwards.
        auto header = Platform::Storage::ReadFile(dir / device / kDatabaseFile);
        ASSERT_TRUE(header.has_value());
        // The header text is 15 characters long; the NUL that follows it in an SQLite file is left
        // out.
        EXPECT_EQ(header->substr(0, 15), "SQLite format 3");
        Frames(30);
        // The cloud goes first: what still waits on it resumes into a backend that is whole.
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        // Lets the resumed work finish while this case's installation and fakes are still in
        // scope.
        Frames(30);
    }
}

}  // namespace
}  // namespace AppTests
