// The CPU cost of one frame while a pour animates on a fourteen-bottle board: headless, and
// drawn by the offscreen renderer at 1080x1920.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Scripts/KvApplication.h"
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
#include "Scripts/Features/Game/Dev/DevBoardApplication.h"
#include "Scripts/Features/Game/Dev/DevBoardController.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"

namespace {

using namespace Korvashane::Tessaline::Features::Game;

// Each pair is a colour and a volume. Layer ids are id * 10 + k, so the layers of bottle 1 are 10,
// 11 and 12; StartPours counts on this numbering.
Bottle MakeBottle(std::int32_t id, std::vector<std::pair<std::int32_t, std::int32_t>> layers) {
    std::vector<Water> content;
    std::int32_t k = 0;
    for (auto [color, volume] : layers)
        content.emplace_back(id * 10 + k++, color, volume, false);
    return Bottle(id, 4, 4, std::move(content));
}

// Twelve bottles of three layers and two empty ones, 13 and 14. Bottle 1 gets colours 1, 4 and 7,
// bottle 2 gets 2, 5 and 8.
std::vector<Bottle> Board() {
    std::vector<Bottle> bottles;
    for (int i = 1; i <= 12; ++i)
        bottles.push_back(MakeBottle(i, {{i % 10, 1}, {(i + 3) % 10, 1}, {(i + 6) % 10, 1}}));
    bottles.push_back(MakeBottle(13, {}));
    bottles.push_back(MakeBottle(14, {}));
    return bottles;
}

// The order matters: the temporary data folder is set before the preference store is reset and the
// application is created, so both find it in place. The returned board belongs to the loaded
// scene, and callers stop using it before they reset the loop.
GameBoardView& OpenBoard() {
    static std::filesystem::path data = std::filesystem::temp_directory_path() / "tessaline-board-bench";
    std::filesystem::create_directories(data);
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    Platform::Time::UseManualClock();
    Platform::Loop::Reset();
    Platform::Loop::SetFixedDelta(1.0 / 60);
    Platform::Storage::DataFolder::SetPath(data);
    Platform::Storage::PreferenceStore::ResetInstance();
    Platform::Screen::SetSize(1080, 1920);
    // Both benchmarks come through here in one process, so the application is created only the
    // first time.
    if (!Korvashane::Engine::KvApplication::Instance())
        Korvashane::Engine::KvApplication::Initialize<DevBoardApplication>();
    DevBoardScene::Register();
    Platform::SceneLoader::LoadScene(DevBoardScene::SceneName);
    // Gives the loaded scene a frame to come up, because its controller is dereferenced right
    // after.
    Platform::Loop::Step(1.0 / 60);
    auto& board = DevBoardScene::Controller()->Board();
    board.SetActiveAddBottleHint(false);
    board.SetBottles(Board());
    Platform::Loop::Step(1.0 / 60);
    return board;
}

// Two pours into the two empty bottles at once, as a quick player makes them.
void StartPours(GameBoardView& board) {
    // Puts the full board back first, since the results below describe the bottles after a pour:
    // bottle 1 has lost its last layer, colour 7, and bottle 13 now holds it. The numbers 12 and
    // 130 equal the ids MakeBottle gives to that layer before and after; 22 and 140 do the same
    // for bottles 2 and 14.
    board.SetBottles(Board());
    board.PourWater(PourWaterResult(MakeBottle(1, {{1, 1}, {4, 1}}), MakeBottle(13, {{7, 1}}), 130, 12, 1,
                                    false, std::nullopt));
    board.PourWater(PourWaterResult(MakeBottle(2, {{2, 1}, {5, 1}}), MakeBottle(14, {{8, 1}}), 140, 22, 1,
                                    false, std::nullopt));
}

void RunPourFrames(benchmark::State& state, GameBoardView& board) {
    StartPours(board);
    for (auto _ : state) {
        // Checked before each step, so the timed frames are ones in which a pour is playing.
        // Starting new pours is kept out of the measured time.
        if (!board.IsPlayingPourWaterAnimation()) {
            state.PauseTiming();
            StartPours(board);
            state.ResumeTiming();
        }
        Platform::Loop::Step(1.0 / 60);
    }
}

void BM_PourFrameHeadless(benchmark::State& state) {
    auto& board = OpenBoard();
    RunPourFrames(state, board);
    Platform::Loop::Reset();
}
BENCHMARK(BM_PourFrameHeadless)->Unit(benchmark::kMicrosecond);

// The renderer is put in place after OpenBoard, so the set-up frames are not drawn by it, and its
// size equals the screen size set there. It is taken out again before the reset, so that it does
// not carry over into another benchmark.
void BM_PourFrameOffscreen1080x1920(benchmark::State& state) {
    auto& board = OpenBoard();
    auto renderer = std::make_shared<Platform::Render::OffscreenRenderer>(1080, 1920);
    Platform::Render::RenderDriver::Use(renderer);
    RunPourFrames(state, board);
    Platform::Render::RenderDriver::Use(nullptr);
    Platform::Loop::Reset();
}
BENCHMARK(BM_PourFrameOffscreen1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
