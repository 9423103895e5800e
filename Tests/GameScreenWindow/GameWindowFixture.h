#pragma once
// The game as `make play` starts it (launcher, application object, start-up sequence, game
// screen) in a window on the real clock; every tap is an SDL mouse event at a window pixel
// found in the frame the window shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Apps/AppScenes.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Ads/SimulatedAdOverlay.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/Launcher.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Scripts/Features/Game/Views/WaterColorPalette.h"
#include "Tests/GameScreen/ScreenPixels.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/WindowDriver.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace GameWindowTests {

using namespace GameScreenTests;
using namespace Korvashane::Tessaline::Features::Game;

// Pictures for a look by eye: TESSALINE_SCREENSHOT_DIR, else "screenshots" in the folder the
// tests run in; these in its "window" folder.
inline std::filesystem::path ScreenshotFolder() {
    if (const char* dir = std::getenv("TESSALINE_SCREENSHOT_DIR"))
        return std::filesystem::path(dir) / "window";
    return std::filesystem::current_path() / "screenshots" / "window";
}

class GameWindowFixture : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // Short simulated ads, so a test that meets one is not held for long.
        setenv("TESSALINE_ADS_INTERSTITIAL_DURATION", "0.5", 1);
        setenv("TESSALINE_ADS_REWARDED_DURATION", "0.5", 1);
        setenv("TESSALINE_ADS_LOAD_DELAY", "0.1", 1);
        Platform::SceneRegistry::Clear();
        Tessaline::App::RegisterAppScenes(Tessaline::App::SceneMode::Interactive);
        WaterColorPalette::ResetActiveInstance();
    }
    void TearDown() override {
        window.reset();
        ForgetTheBackend();
    }

    // The backend root lives as long as the process, over the data folder it first opened: each
    // start here is a start of the app, so it must open the folder of that start, not a removed one.
    static void ForgetTheBackend() {
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    }

    // Starts the game from its first scene; `prepare` may write the player's store first.
    // A data folder given is used as it is (a second start of the same installation).
    void Launch(const std::function<void(UserDataGateway&)>& prepare = {},
                const std::optional<std::filesystem::path>& data = std::nullopt) {
        const auto [w, h] = GetParam();
        window.emplace(TestSupport::WindowDriver::Options{w, h, "", 1});
        if (data) {
            Platform::Storage::DataFolder::SetPath(*data);
            Platform::Storage::PreferenceStore::ResetInstance();
        }
        ForgetTheBackend();
        UserDataGateway store;
        if (prepare)
            prepare(store);
        Platform::SceneLoader::LoadScene(Korvashane::Tessaline::App::Launcher::SceneName);
        ASSERT_TRUE(window->RunUntil([&] { return Scene() != nullptr; }, 30)) << "the launcher opens the game screen";
        window->RunFor(0.6);
    }

    std::shared_ptr<GameScene> Scene() const {
        auto root = Platform::GameObject::Find(GameScene::Endpoint);
        return root ? root->GetComponent<GameScene>() : nullptr;
    }
    GameBoardView& Board() const { return *Scene()->GetParts().board; }
    std::string Title() const {
        auto text = Scene()->GetParts().levelTitle;
        return text ? text->GetText() : "";
    }
    // No scene is entering or leaving: a dialog takes taps once it has entered, and its buttons
    // stand where they will stay (it grows as it enters).
    static bool ScenesSettled() {
        return Korvashane::Engine::Scenes::SceneManager::Instance().FindNodeInHierarchy(
                   [](const Korvashane::Engine::Scenes::SceneNode& n) {
                       return !n.IsSettled() ||
                              n.ActiveTransaction() != Korvashane::Engine::Scenes::TransactionVariant::None;
                   }) == nullptr;
    }
    static bool IsOpen(const std::string& name) {
        return Korvashane::Engine::Scenes::SceneManager::Instance().FindNodeInHierarchy(
                   [&](const Korvashane::Engine::Scenes::SceneNode& n) { return n.Endpoint() == name; }) != nullptr;
    }

    const Platform::Render::PixelBuffer& Frame() const { return window->Frame(); }
    void TapBottle(std::size_t index) {
        auto bottles = DrawnBottles(Frame());
        ASSERT_LT(index, bottles.size()) << "only " << bottles.size() << " bottles are drawn";
        window->Tap(bottles[index].tap);
    }
    void TapFace(Platform::Color face, std::optional<PixelRegion> within = std::nullopt) {
        auto at = ButtonAt(Frame(), face, within);
        ASSERT_TRUE(at) << "no button of that face is drawn";
        window->Tap(*at);
    }
    // Taps the face once it is drawn and every scene has entered (dialogs enter first), where
    // the frame shows it then. Deadlines are generous: a busy machine draws slowly.
    void TapWhenDrawn(Platform::Color face, std::optional<PixelRegion> within, int tolerance = 16, double seconds = 30) {
        const auto find = [&]() -> std::optional<PixelPoint> {
            auto blobs = TestSupport::FindBlobs(Frame(), face, tolerance, within, Frame().Width() * Frame().Height() / 4000);
            if (blobs.empty())
                return std::nullopt;
            return blobs.front().centre;
        };
        ASSERT_TRUE(window->RunUntil([&] { return ScenesSettled() && find().has_value(); }, seconds));
        window->RunFor(0.4);
        std::optional<PixelPoint> at;
        ASSERT_TRUE(window->RunUntil([&] { return ScenesSettled() && (at = find()).has_value(); }, seconds));
        window->Tap(*at);
    }
    static PixelRegion LowerHalf(const Platform::Render::PixelBuffer& f) {
        return {0, f.Height() / 2, f.Width(), f.Height() / 2};
    }
    static bool AdShown() {
        auto root = Platform::Ads::SimulatedAdOverlay::Root();
        auto* card = root ? root->FindChild("Fullscreen") : nullptr;
        return card && card->ActiveInHierarchy();
    }
    // An advertisement of the simulated network on screen is closed by its close button.
    bool CloseAdIfShown() {
        if (!AdShown())
            return false;
        // The close button sits in the card's upper right corner.
        auto at = ButtonAt(Frame(), Platform::Ads::SimulatedAdOverlay::CloseButtonColor,
                           PixelRegion{Frame().Width() / 2, 0, Frame().Width() / 2, Frame().Height() / 4});
        if (!at)
            return false;
        window->Tap(*at);
        return true;
    }
    // The solver's moves for these bottles, as two taps each, each pour waited for.
    void PlayBottles(const std::vector<Bottle>& bottles) {
        auto solution = LevelSolver(bottles).Solve();
        ASSERT_EQ(solution.Status, SolveStatus::Solved);
        for (const auto& move : solution.Moves) {
            // An advertisement that came up meanwhile is closed first, and every bottle is at
            // rest: a bottle still pouring takes no tap, as on a phone.
            ASSERT_TRUE(window->RunUntil([&] { return !CloseAdIfShown() && !AdShown() && BottlesAtRest(); }, 30));
            // Both places are read from the board at rest, and a new level's board once it
            // stands still: a lifting bottle or a board still moving in is no landmark.
            if (&move == &solution.Moves.front())
                WaitUntilTheBottlesStandStill();
            const auto from = BoardIndexOf(Board(), move.FromBottleId);
            const auto to = BoardIndexOf(Board(), move.ToBottleId);
            const auto drawn = DrawnBottles(Frame());
            ASSERT_LT(std::max(from, to), drawn.size()) << "only " << drawn.size() << " bottles are drawn";
            window->Tap(drawn[from].tap);
            ASSERT_TRUE(window->RunUntil(
                [&] { return Board().BottlesViews()[from]->GetState() == BottleViewState::Selected; }, 30))
                << "bottle " << from << " is selected";
            window->Tap(drawn[to].tap);
            ASSERT_TRUE(window->RunUntil(
                [&] { return Board().BottlesViews()[from]->GetState() != BottleViewState::Selected; }, 30))
                << "the pour from bottle " << from << " is taken";
        }
        ASSERT_TRUE(window->RunUntil([&] { return BottlesAtRest(); }, 30));
    }
    void WaitUntilTheBottlesStandStill() {
        const auto places = [&] {
            std::vector<PixelPoint> taps;
            for (const auto& bottle : DrawnBottles(Frame()))
                taps.push_back(bottle.tap);
            return taps;
        };
        auto before = places();
        for (int look = 0; look < 100; ++look) {
            window->RunFor(0.05);
            auto now = places();
            if (now == before)
                return;
            before = std::move(now);
        }
        ADD_FAILURE() << "the bottles never stand still";
    }
    bool BottlesAtRest() const {
        if (Board().IsPlayingPourWaterAnimation()) return false;
        for (const auto& bottle : Board().BottlesViews())
            if (bottle->GetState() != BottleViewState::None) return false;
        return true;
    }

    void Keep(const std::string& name) {
        const auto folder = ScreenshotFolder();
        std::filesystem::create_directories(folder);
        Frame().SavePng((folder / (name + "-" + std::to_string(Frame().Width()) + "x" + std::to_string(Frame().Height()) +
                                   ".png"))
                            .string());
    }

    std::optional<TestSupport::WindowDriver> window;
};

inline std::string SizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

}  // namespace GameWindowTests
