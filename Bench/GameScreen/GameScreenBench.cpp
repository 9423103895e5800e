// The game screen's costs: one frame while a pour animates (headless, and drawn offscreen at
// 1080x1920), and a tap from the pointer event to the puzzle model's answer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/OffscreenRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/UI/SyntheticInput.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Dialogs/DialogScenes.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/GameScreen/TestGameApplication.h"

namespace {

using namespace Korvashane::Tessaline::Features::Game;

// Level 31 of the shipped data: a full board of a few rows.
constexpr std::int32_t BenchLevel = 30;

std::shared_ptr<GameScene> OpenScreen() {
    static std::filesystem::path data = std::filesystem::temp_directory_path() / "tessaline-game-screen-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    Platform::Time::UseManualClock();
    Platform::Loop::Reset();
    Platform::Loop::SetFixedDelta(1.0 / 60);
    Platform::Storage::DataFolder::SetPath(data);
    Platform::Storage::PreferenceStore::ResetInstance();
    Platform::Screen::SetSize(1080, 1920);
    if (!Korvashane::Engine::KvApplication::Instance())
        Korvashane::Engine::KvApplication::Initialize<GameScreenTests::TestGameApplication>();
    UserDataGateway store;
    store.SetLastCompletedLevelIndex(BenchLevel - 1);
    GameScene::Register();
    RegisterDialogScenes();
    Platform::SceneLoader::LoadScene(GameScene::Endpoint);
    Platform::Loop::StepFrames(30, 1.0 / 60);
    return Platform::GameObject::Find(GameScene::Endpoint)->GetComponent<GameScene>();
}

Platform::Vector2 CentreOf(const BottleView& view) { return view.GetRectTransform().WorldRect().Center(); }

// The first move of the level, by the bottles' views.
std::pair<std::shared_ptr<BottleView>, std::shared_ptr<BottleView>> FirstMove(GameScene& scene) {
    auto move = LevelSolver(GameDataGateway().GetLevel(BenchLevel).Bottles()).Solve().Moves.front();
    auto& board = *scene.GetParts().board;
    return {board.FindBottleView(move.FromBottleId), board.FindBottleView(move.ToBottleId)};
}

// Undo puts the board back between rounds; it never runs out here.
void RefillUndo() {
    UserDataGateway store;
    if (store.UndoHintsCount() < 2)
        store.SetUndoHintsCount(1000);
}

// Two taps pour; undo puts the board back for the next round.
void Pour(GameScene& scene) {
    auto [from, to] = FirstMove(scene);
    Platform::UI::SyntheticInput::Tap(CentreOf(*from));
    Platform::UI::SyntheticInput::Tap(CentreOf(*to));
}

void RunPourFrames(benchmark::State& state, GameScene& scene) {
    auto& board = *scene.GetParts().board;
    Pour(scene);
    for (auto _ : state) {
        if (!board.IsPlayingPourWaterAnimation()) {
            state.PauseTiming();
            RefillUndo();
            scene.Presenter()->OnUndoButtonClick();
            Platform::Loop::Step(1.0 / 60);
            Pour(scene);
            state.ResumeTiming();
        }
        Platform::Loop::Step(1.0 / 60);
    }
}

void BM_GameScreenPourFrameHeadless(benchmark::State& state) {
    auto scene = OpenScreen();
    RunPourFrames(state, *scene);
    Platform::Loop::Reset();
}
BENCHMARK(BM_GameScreenPourFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_GameScreenPourFrameOffscreen1080x1920(benchmark::State& state) {
    auto scene = OpenScreen();
    auto renderer = std::make_shared<Platform::Render::OffscreenRenderer>(1080, 1920);
    Platform::Render::RenderDriver::Use(renderer);
    RunPourFrames(state, *scene);
    Platform::Render::RenderDriver::Use(nullptr);
    Platform::Loop::Reset();
}
BENCHMARK(BM_GameScreenPourFrameOffscreen1080x1920)->Unit(benchmark::kMillisecond);

// From the pointer's release on the target (the source already selected) to the end of the
// frame in which the model answered with a pour and the board started it.
void BM_TapToModelAnswer(benchmark::State& state) {
    auto scene = OpenScreen();
    auto& board = *scene->GetParts().board;
    for (auto _ : state) {
        state.PauseTiming();
        while (board.IsPlayingPourWaterAnimation())
            Platform::Loop::Step(1.0 / 60);
        RefillUndo();
        scene->Presenter()->OnUndoButtonClick();
        Platform::Loop::Step(1.0 / 60);
        auto [from, to] = FirstMove(*scene);
        Platform::UI::SyntheticInput::Tap(CentreOf(*from));
        Platform::UI::SyntheticInput::PointerDown(CentreOf(*to));
        Platform::Loop::Step(1.0 / 60);
        Platform::UI::SyntheticInput::PointerUp(CentreOf(*to));
        state.ResumeTiming();
        Platform::Loop::Step(1.0 / 60);
        benchmark::DoNotOptimize(board.IsPlayingPourWaterAnimation());
    }
    Platform::Loop::Reset();
}
BENCHMARK(BM_TapToModelAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
