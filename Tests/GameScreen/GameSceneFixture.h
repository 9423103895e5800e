/*
 * Gives each test its own data folder, preference store, random seed and fake services, then opens
 * the game scene on a chosen level. Frames normally run under a null renderer; Picture swaps in
 * the offscreen one for a single frame, and the tap helpers search that capture for the place to
 * touch. Open has to come before anything that uses renderer or scene, which are null until then.
 * Animations and dialogs are waited for by stepping frames until a condition holds.
 */
#pragma once
// The game screen in the headless engine on the fake clock, drawn by the offscreen renderer:
// every tap goes through the pointer input at a place found in the rendered frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Scripts/KvApplication.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/UI/SyntheticInput.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Dialogs/DialogScenes.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewScene.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/GameScreen/ScreenPixels.h"
#include "Tests/GameScreen/TestGameApplication.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace GameScreenTests {

using namespace Korvashane::Tessaline::Features::Game;

inline void RegisterGameScenes() {
    GameScene::Register();
    RegisterDialogScenes();
    DailyChallengeDialogScene::Register();
    StoreReviewScene::Register();
}

// Where the tests keep their pictures for a look by eye: TESSALINE_SCREENSHOT_DIR, else
// "screenshots" in the folder the tests run in; these in its "headless" folder.
inline std::filesystem::path ScreenshotFolder() {
    if (const char* dir = std::getenv("TESSALINE_SCREENSHOT_DIR"))
        return std::filesystem::path(dir) / "headless";
    return std::filesystem::current_path() / "screenshots" / "headless";
}

// gtest makes a new fixture object for each test, so the fields start over, while the engine's
// singletons and the application object outlive it and have to be reset by hand.
class GameSceneFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The folder is set before the singletons are dropped and userData is made last, so
        // whatever is created from here on starts from this test's directory.
        Platform::Storage::DataFolder::SetPath(_data.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        Korvashane::Tessaline::App::Notifications::LocalNotificationsService::ResetInstance();
        Platform::Random::SetSeed(11);
        // The application object is kept from one test to the next and made again only when a test
        // has ended the run. The fakes below are therefore replaced every time, or calls recorded
        // by an earlier test would still be counted.
        if (!Korvashane::Engine::KvApplication::Instance())
            Korvashane::Engine::KvApplication::Initialize<TestGameApplication>();
        app = TestGameApplication::Current();
        ASSERT_NE(app, nullptr) << "the screen tests run with their own application object";
        app->ads = std::make_shared<TestSupport::FakeAdsGateway>();
        app->analytics = std::make_shared<TestSupport::RecordingGameAnalyticsService>();
        app->social = nullptr;
        app->revenue = std::make_shared<QuietAdRevenueTracking>();
        userData = std::make_shared<UserDataGateway>();
        RegisterGameScenes();
    }
    void TearDown() override {
        // The test's own shared pointer goes first, since it would keep the component alive past
        // the destruction of its object.
        scene.reset();
        if (auto root = Platform::GameObject::Find(GameScene::Endpoint))
            root->Destroy();
        // This frame runs while the fakes and the renderer are still in place; they are taken away
        // only afterwards.
        Frame();
        // Null when SetUp's assertion failed or when the test ended the run itself.
        if (app)
            app->ads->DisconnectAll();
        Platform::Render::RenderDriver::Use(nullptr);
        FrameFixture::TearDown();
    }

    // The screen on the level after `lastCompletedLevel`, drawn at width x height.
    void Open(std::int32_t lastCompletedLevel, int width = 540, int height = 960) {
        // Level indices start at zero: -1 opens index 0, and 4 opens index 5, whose title reads
        // "Level 6". The value is stored before the scene loads, so that the screen starts on that
        // level.
        userData->SetLastCompletedLevelIndex(lastCompletedLevel);
        renderer = std::make_shared<Platform::Render::OffscreenRenderer>(width, height);
        Platform::Render::RenderDriver::Use(_headless);
        Platform::SceneLoader::LoadScene(GameScene::Endpoint);
        Frames(3);
        auto root = Platform::GameObject::Find(GameScene::Endpoint);
        ASSERT_TRUE(root);
        scene = root->GetComponent<GameScene>();
        ASSERT_TRUE(scene && scene->Presenter());
        RunFor(0.5);
    }

    // The frames run headless; a picture is one frame drawn offscreen.
    Platform::Render::PixelBuffer Picture() {
        // This runs a real frame, so the game moves on by one frame with each picture, and so with
        // each TapBottle or TapButton.
        Platform::Render::RenderDriver::Use(renderer);
        Frame();
        Platform::Render::RenderDriver::Use(_headless);
        return renderer->Capture();
    }

    void TapAt(PixelPoint at) {
        // Aims at the middle of the pixel and flips the vertical axis, as picture rows and pointer
        // coordinates count from opposite edges. At height 960, pixel (100, 200) becomes (100.5,
        // 759.5).
        Platform::UI::SyntheticInput::Tap(
            {static_cast<float>(at.x) + 0.5f, static_cast<float>(renderer->Height() - at.y) - 0.5f});
    }
    // Taps the bottle drawn at `index` in the board's order.
    void TapBottle(std::size_t index) {
        auto bottles = DrawnBottles(Picture());
        // A failed assertion leaves only this helper, which is enough to keep the index from
        // reading past the end.
        ASSERT_LT(index, bottles.size()) << "only " << bottles.size() << " bottles are drawn";
        TapAt(bottles[index].tap);
    }
    void TapButton(Platform::Color face, std::optional<PixelRegion> within = std::nullopt) {
        auto at = ButtonAt(Picture(), face, within);
        ASSERT_TRUE(at) << "no button of that face is drawn";
        TapAt(*at);
    }

    bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. Seconds are counted as 60 frames each, not as real time: the
        // default 5 is about 300 frames.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Rounds up to whole frames: 0.5 seconds is 30 frames, 0.01 is one.
    void RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60))); }

    // The open scene of that name, if any.
    static std::shared_ptr<Korvashane::Engine::Scenes::SceneController> OpenScene(const std::string& name) {
        // The result shares ownership of the controller, so a caller that waits for the scene to
        // be destroyed must keep only a weak pointer.
        auto node = Korvashane::Engine::Scenes::SceneManager::Instance().FindNodeInHierarchy(
            [&](const Korvashane::Engine::Scenes::SceneNode& n) { return n.Endpoint() == name; });
        return node ? node->Controller() : nullptr;
    }

    void Keep(const std::string& name) {
        const auto folder = ScreenshotFolder();
        std::filesystem::create_directories(folder);
        // The size in the name keeps pictures of one scene apart, as in "Tutorial-540x960.png".
        // Taking the picture costs a frame.
        Picture().SavePng((folder / (name + "-" + std::to_string(renderer->Width()) + "x" +
                                     std::to_string(renderer->Height()) + ".png"))
                              .string());
    }

    GameBoardView& Board() { return *scene->GetParts().board; }

    // Plays the solver's moves of the level in play as taps, waiting for each pour to show.
    void PlaySolution(std::int32_t levelIndex) {
        // The solution is worked out from the level's starting data, so the board must be on this
        // level with no move made yet.
        const auto bottles = GameDataGateway().GetLevel(levelIndex).Bottles();
        auto solution = LevelSolver(bottles).Solve();
        ASSERT_EQ(solution.Status, SolveStatus::Solved);
        for (const auto& move : solution.Moves) {
            // Moves name bottles by id while taps go by drawn order, hence the lookup. The first
            // tap selects the source and the second pours.
            TapBottle(BoardIndexOf(Board(), move.FromBottleId));
            TapBottle(BoardIndexOf(Board(), move.ToBottleId));
            ASSERT_TRUE(RunUntil([&] { return !Board().IsPlayingPourWaterAnimation(); }));
        }
    }
    static bool DialogOpen(const char* name) { return OpenScene(name) != nullptr; }

    TestGameApplication* app = nullptr;
    std::shared_ptr<UserDataGateway> userData;
    std::shared_ptr<Platform::Render::OffscreenRenderer> renderer;
    std::shared_ptr<GameScene> scene;

private:
    TestSupport::TempDir _data;
    // Kept for the whole test so that Picture can switch back to the same renderer.
    std::shared_ptr<Platform::Render::NullRenderer> _headless = std::make_shared<Platform::Render::NullRenderer>();
};

}  // namespace GameScreenTests
