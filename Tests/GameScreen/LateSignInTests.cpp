// A sign-in that outlasts the start-up's wait, through the game's own start: the real start-up
// sequence, the real backend over the player's installation (its SQLite file, its signed-in
// account) and the cloud emulator answering each request only after seconds of latency, longer
// than the little that the start-up's wait has left once the cloud is up.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Network/Reachability.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengeResultMapper.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesMonthlySummaryMapper.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Scripts/Features/Game/Vesk/VeskCatalogItemMapper.h"
#include "Tests/GameScreen/PresenterFixture.h"
#include "Tests/GameScreen/TestGameApplication.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShippedConfiguration.h"
#include "Tests/Support/VeskInstallations.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersDailyChallengesDaysResultsScheme.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"
#include "Vesk/Vesk.Features.DailyChallenges/SaveDailyChallengeResultArgs.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace GameScreenTests {
namespace {

namespace VK = Korvashane::Vesk;
using VK::Features::DailyChallenges::SaveDailyChallengeResultArgs;

class LateSignInTest : public PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        VK::Core::MainThreadDispatcher::Initialize();
        Platform::Network::Reachability::SetReachable(true);
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable,
                 (cloudFolder.Path() / "cloud_server.sqlite").c_str(), 1);
    }
    void TearDown() override {
        presenter.reset();
        EndProcess();
        ::unsetenv(Platform::Cloud::CloudApp::ServerFileVariable);
        Platform::Network::Reachability::SetReachable(true);
        Platform::Storage::DataFolder::SetPath({});
        PresenterFixture::TearDown();
    }

    // The game's process ends: its backend and cloud client go.
    static void EndProcess() {
        VK::VeskApplication::SetInstanceForTests(nullptr);
        VK::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }
    // A process of the game that starts the backend and signs in, and saves the days given.
    std::string PlayAndQuit(
        const std::function<void(VK::Features::DailyChallenges::IDailyChallengesService&)>& play) {
        EndProcess();
        installation.MakeCurrent();
        auto app = VK::VeskApplication::GetInstance();
        TestSupport::VeskInstallation::Run(app->Initialize(TestSupport::ShippedConfiguration()));
        auto uid = TestSupport::VeskInstallation::Run(app->GetAuthorizationService()->Authorize()).Id();
        play(*app->GetDailyChallengesService());
        Settle();
        return uid;
    }
    static void Save(VK::Features::DailyChallenges::IDailyChallengesService& service,
                     DailyChallengeDates::Date day, std::int32_t progress) {
        service.SaveDailyChallengeResult(SaveDailyChallengeResultArgs(day, progress, "classic", "{}"));
    }
    static void Settle() {
        for (int i = 0; i < 20; ++i) {
            Platform::Cloud::CloudApp::DefaultInstance()->WaitUntilIdle();
            Platform::Loop::StepFrames(5, 0);
        }
    }
    // The progress of each day the server holds for the player, by document id.
    static std::map<std::string, std::int64_t> CloudDays(const std::string& uid) {
        std::map<std::string, std::int64_t> days;
        auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
        Platform::Cloud::QueryCriteria query;
        query.collectionPath =
            VK::Core::Cloud::Scheme::UsersDailyChallengesDaysResultsScheme::GetCollectionPath(uid);
        for (const auto& document : Platform::Cloud::ServerOperator(cloud->Server()).RunQuery(query, uid))
            if (auto progress = document.fields.find("progress"); progress != document.fields.end())
                days[document.path.substr(document.path.rfind('/') + 1)] = progress->second.AsInt64();
        return days;
    }

    TestSupport::TempDir cloudFolder;
    TestSupport::TempDir dataFolder;
    TestSupport::VeskInstallation installation{dataFolder.Path() / "device",
                                               "aaaa1111bbbb2222cccc3333dddd4444"};
};

TEST_F(LateSignInTest, ASignInThatEndsAfterTheStartUpGaveUpPullsTodaysResultAndSendsWhatWaited) {
    const auto today = DailyChallengeDates::LocalNow();
    const auto yesterday = today - std::chrono::days(1);
    TestSupport::TempDir kept;
    // The player began today's day here; another device of the player finished it since.
    const auto uid = PlayAndQuit([&](auto& service) {
        Save(service, today, 50);
        Settle();
        std::filesystem::copy(installation.Folder(), kept.Path() / "device",
                              std::filesystem::copy_options::recursive);
        Save(service, today, 100);
    });
    ASSERT_EQ(CloudDays(uid).size(), 1u);
    EndProcess();
    std::filesystem::remove_all(installation.Folder());
    std::filesystem::copy(kept.Path() / "device", installation.Folder(),
                          std::filesystem::copy_options::recursive);
    // Then yesterday's day was finished here offline: it waits to be sent.
    Platform::Network::Reachability::SetReachable(false);
    PlayAndQuit([&](auto& service) { Save(service, yesterday, 100); });
    Platform::Network::Reachability::SetReachable(true);
    ASSERT_EQ(CloudDays(uid).size(), 1u) << "nothing of yesterday reached the cloud";

    // The game starts on a network so slow that the sign-in outlasts the start-up's wait.
    EndProcess();
    installation.MakeCurrent();
    Platform::Storage::PreferenceStore::ResetInstance();
    userData = std::make_shared<UserDataGateway>();
    userData->SetLastCompletedLevelIndex(12);
    auto cloud = Platform::Cloud::CloudApp::DefaultInstance();
    cloud->SetLatency(2.0);
    TestSupport::LogCapture log;
    auto app = std::make_shared<TestGameApplication>();
    auto startUp = std::make_shared<Korvashane::Tessaline::App::AppInitializationModel>(
        ads, app->sink, std::vector<std::shared_ptr<Analytics::IAnalyticsService>>{app->sink, app->sink},
        app->revenue);
    model = std::make_shared<GameModel>(std::make_shared<GameDataGateway>(), userData, dailyGames);
    auto repository = std::make_shared<VeskDailyChallengesRepository>(
        std::make_shared<VeskDailyChallengesMonthlySummaryMapper>(std::make_shared<VeskCatalogItemMapper>()),
        std::make_shared<VeskDailyChallengeResultMapper>(),
        VK::VeskApplication::GetInstance()->GetDailyChallengesService());
    presenter = std::make_unique<GamePresenter>(ads, userData, analytics, startUp, model, repository,
                                                std::make_shared<FortuneWheelModel>(userData, ads));
    presenter->AttachView(&view);
    presenter->OnCreateView();
    auto ready = startUp->BackendReady();
    ASSERT_TRUE(TestSupport::RunFramesUntil([&] { return log.Contains("Cloud initialized"); }))
        << "the start-up reached its sign-in";
    // The wait's ten seconds pass while the sign-in's request is still on its way.
    for (int second = 0; second < 12 && !ready.IsCompleted(); ++second)
        Frame(1.0);
    cloud->SetLatency(0);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_FALSE(ready.Result()) << "the start-up's wait gave up";
    Frames(2, 0);
    EXPECT_EQ(view.dayResultProgress, 50) << "the device's answer, for now";

    EXPECT_TRUE(TestSupport::RunFramesUntil([&] { return view.dayResultProgress == 100; }))
        << "the cloud's answer once signed in";
    EXPECT_TRUE(TestSupport::RunFramesUntil([&] { return CloudDays(uid).size() == 2u; }))
        << "yesterday's day was sent";
    Settle();
}

}  // namespace
}  // namespace GameScreenTests
