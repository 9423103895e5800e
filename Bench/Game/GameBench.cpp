#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Platform/Core/Log.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Solver/LevelSolver.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace {

using namespace Korvashane::Tessaline::Features::Game;

class NoDailyChallenges : public ITessalineDailyChallengeGameRepository {
public:
    Platform::Async::Task<> SaveDailyChallengeResult(std::chrono::sys_seconds, std::int32_t, GameState) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<GameState> GetDailyChallengeGameSave(std::chrono::sys_seconds) override {
        return Platform::Async::Task<GameState>::FromResult(GameState::None());
    }
};

// The last shipped level: 12 colours and two empty bottles.
struct Board {
    Board() {
        const auto dir = std::filesystem::temp_directory_path() / "tessaline-game-bench";
        std::filesystem::create_directories(dir);
        Platform::Storage::DataFolder::SetPath(dir);
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Log::SetStderrEnabled(false);
        data = std::make_shared<GameDataGateway>();
        user = std::make_shared<UserDataGateway>();
        user->SetUndoHintsCount(2000000000);
        model = std::make_unique<GameModel>(data, user, std::make_shared<NoDailyChallenges>());
        user->SetLastCompletedLevelIndex(data->LevelsCount() - 2);
        model->StartGame();
        solution = LevelSolver(model->GetBottles()).Solve().Moves;
    }
    std::shared_ptr<GameDataGateway> data;
    std::shared_ptr<UserDataGateway> user;
    std::unique_ptr<GameModel> model;
    std::vector<SolverMove> solution;
};

void PourAndUndo(benchmark::State& state) {
    Board board;
    const auto move = board.solution.front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.model->PourWater(move.FromBottleId, move.ToBottleId));
        benchmark::DoNotOptimize(board.model->Undo());
    }
}
BENCHMARK(PourAndUndo);

void LightbulbHintOn14Bottles(benchmark::State& state) {
    Board board;
    for (auto _ : state) benchmark::DoNotOptimize(board.model->GetLightbulbHint());
}
BENCHMARK(LightbulbHintOn14Bottles);

void LoadAllLevelData(benchmark::State& state) {
    for (auto _ : state) {
        GameDataGateway gateway;
        const auto count = gateway.LevelsCount();
        for (std::int32_t i = 0; i < count; ++i) benchmark::DoNotOptimize(gateway.GetLevel(i));
    }
}
BENCHMARK(LoadAllLevelData)->Unit(benchmark::kMillisecond);

void SolveLast12ColourLevel(benchmark::State& state) {
    Board board;
    const auto bottles = board.model->GetBottles();
    for (auto _ : state) benchmark::DoNotOptimize(LevelSolver(bottles).Solve());
}
BENCHMARK(SolveLast12ColourLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
