#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "Apps/AppScenes.h"
#include "Engine/Scripts/KvApplication.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/CloudAuth.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"
#include "Scripts/App/IApplicationNavigator.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/App/TessalineApplication.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/Model/GameState.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Processes.h"
#include "Tests/Support/TempDir.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace AppTests {
namespace {

using Korvashane::Tessaline::App::TessalineApplication;
using Korvashane::Tessaline::Features::Game::GameScene;

// A plain start of the executable, headless: its scenes, its first scene, the real services.
class LaunchTests : public NotificationsTests::NotificationsFixture {
protected:
    void SetUp() override {
        NotificationsFixture::SetUp();
        Korvashane::Tessaline::App::Notifications::LocalNotificationsService::ResetInstance();
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Tessaline::App::RegisterAppScenes(Tessaline::App::SceneMode::Scripted);
    }
    void TearDown() override {
        // The cloud goes first: what still waits on it resumes into a backend that is whole.
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Korvashane::Tessaline::App::Notifications::LocalNotificationsService::ResetInstance();
        Platform::Loop::Reset();
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        NotificationsFixture::TearDown();
    }

    // A plain start up to the game screen and the start-up's end, the last two sinks up; none
    // when it does not get there.
    std::shared_ptr<TessalineApplication> StartUntilTheStartUpEnds() {
        using Korvashane::Tessaline::App::Analytics::ServiceState;
        Platform::SceneLoader::LoadScene(0);
        auto app = std::dynamic_pointer_cast<TessalineApplication>(Korvashane::Engine::KvApplication::Instance());
        if (!app) return nullptr;
        const bool ended = FramesUntil([&] {
            return Platform::GameObject::Find(GameScene::Endpoint) != nullptr &&
                   app->GetAttributionService()->State() == ServiceState::Ready &&
                   app->GetSocialService()->State() == ServiceState::Ready;
        });
        return ended ? app : nullptr;
    }
};

TEST_F(LaunchTests, APlainStartGoesThroughTheLauncherToTheGameScreenAndRunsTheStartUp) {
    TestSupport::LogCapture log;
    auto app = StartUntilTheStartUpEnds();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetCloudAnalyticsService()->State(), Korvashane::Tessaline::App::Analytics::ServiceState::Ready);
    EXPECT_TRUE(log.Contains("Database initialized!"));

    // The navigator hands the open game screen a new game; no second screen opens.
    app->GetApplicationNavigator()->OpenGame(std::make_shared<Korvashane::Tessaline::Features::Game::GameViewModel>(
        std::nullopt, Korvashane::Tessaline::Features::Game::GameState::None()));
    Frames(5);
    EXPECT_EQ(Platform::SceneLoader::GetActiveScene().Name(), GameScene::Endpoint);
    int screens = 0;
    for (int i = 0; i < Platform::SceneLoader::SceneCount(); ++i)
        screens += Platform::SceneLoader::GetSceneAt(i).Name() == GameScene::Endpoint;
    EXPECT_EQ(screens, 1);
}

// The server takes every request and answers none: the start-up goes on past the backend while
// the sign-in stays pending, and the game screen plays its first level.
TEST_F(LaunchTests, AStartOverACloudThatNeverAnswersStillReachesTheGameScreenAndRunsTheStartUp) {
    using Korvashane::Tessaline::App::Analytics::ServiceState;
    auto cloud = Platform::Cloud::CloudApp::Create();
    cloud->SetServerSilent(true);
    Platform::Cloud::CloudApp::SetDefaultInstance(cloud);
    TestSupport::LogCapture log;
    auto app = StartUntilTheStartUpEnds();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetCloudAnalyticsService()->State(), ServiceState::Ready);
    EXPECT_TRUE(log.Contains("Cloud initialized (successfuly - true)"));
    EXPECT_EQ(cloud->PendingOperations(), 1u) << "the sign-in, unanswered";

    // Past the sign-in's wait and the cloud's time limits, the screen plays on, nobody signed in.
    Frames(900);
    auto screen = Platform::GameObject::Find(GameScene::Endpoint);
    ASSERT_NE(screen, nullptr);
    auto scene = screen->GetComponent<GameScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->GetParts().board->BottlesViews().empty());
    EXPECT_FALSE(cloud->Auth().CurrentUser());
    EXPECT_EQ(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 0u);
}

std::vector<std::string> ErrorLines(const std::string& text) {
    std::vector<std::string> errors;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("error:", 0) == 0) errors.push_back(line);
    return errors;
}

// The ad SDK, the sinks and the sign-in are still starting when so short a run ends: the end
// cancels them, and that is no error, on the terminal or in the log file.
TEST(GameExecutable, ARunThatEndsWhileTheStartUpIsUnderWayLogsNoError) {
    for (const char* frames : {"2", "30"}) {
        SCOPED_TRACE(std::string("frames ") + frames);
        TestSupport::TempDir dir;
        const auto run = TestSupport::RunProgram(
            TESSALINE_EXECUTABLE, {"--headless", "--frames", frames, "--data-dir", (dir / "data").string()},
            dir / "output.txt", std::chrono::seconds(180));
        EXPECT_TRUE(run.Clean()) << run.output;
        EXPECT_NE(run.output.find("Database initialized!"), std::string::npos) << run.output;
        EXPECT_EQ(ErrorLines(run.output), std::vector<std::string>{}) << run.output;
        std::ifstream file(dir / "data" / "tessaline.log", std::ios::binary);
        ASSERT_TRUE(file.good());
        EXPECT_EQ(ErrorLines(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())),
                  std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace AppTests
