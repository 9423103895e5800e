/*
 * Times the puzzle model, the level data and the solver. Apart from the level loading, each
 * benchmark builds a Board, which points the process-wide data folder and preference store at a
 * temporary folder, starts the last level and keeps the solver's moves for it. The pour benchmarks
 * play the first of those moves and undo it, so each round begins from the same position. Setup
 * stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// Fills the repository slot of GameModel without any storage: a save is complete as soon as it is
// called and a lookup answers with GameState::None(), so no daily challenge work enters the
// timings.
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
        // The path is set before the store is reset and the gateways are built, so what follows
        // starts from this folder. The folder is not emptied first, so values of an earlier run
        // can still be in it.
        Platform::Storage::DataFolder::SetPath(dir);
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Log::SetStderrEnabled(false);
        data = std::make_shared<GameDataGateway>();
        user = std::make_shared<UserDataGateway>();
        // Enough undos for any number of timed rounds, and still below 2,147,483,647, the largest
        // signed 32-bit value.
        user->SetUndoHintsCount(2000000000);
        model = std::make_unique<GameModel>(data, user, std::make_shared<NoDailyChallenges>());
        // Levels count from zero, so the last is LevelsCount() - 1 and the one before it is marked
        // as completed: with 100 levels, 98 is completed and 99 is played. This must come before
        // StartGame.
        user->SetLastCompletedLevelIndex(data->LevelsCount() - 2);
        model->StartGame();
        // Solved from the position StartGame left, so the first move is valid only while the board
        // stands at its start.
        solution = LevelSolver(model->GetBottles()).Solve().Moves;
    }
    std::shared_ptr<GameDataGateway> data;
    std::shared_ptr<UserDataGateway> user;
    std::unique_ptr<GameModel> model;
    std::vector<SolverMove> solution;
};

void PourAndUndo(benchmark::State& state) {
    Board board;
    // front() needs at least one move, so the level has to be solvable and not already solved.
    const auto move = board.solution.front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.model->PourWater(move.FromBottleId, move.ToBottleId));
        benchmark::DoNotOptimize(board.model->Undo());
    }
}
BENCHMARK(PourAndUndo);

// The main thread's wall time for a pour and its undo, preference writes included (they go
// to the writer thread), beside the same with the store's writes flushed on the spot.
void PourAndUndoOnTheMainThread(benchmark::State& state) {
    Board board;
    const auto move = board.solution.front();
    // Gives the mean seconds of one pour and undo. With flush set, the wait for the writer is
    // inside the timed span, once per pair.
    auto pairs = [&](int count, bool flush) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(board.model->PourWater(move.FromBottleId, move.ToBottleId));
            benchmark::DoNotOptimize(board.model->Undo());
            if (flush) Platform::Storage::PreferenceStore::Instance().Flush();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
    };
    // Start values far above any real time, so the first round replaces them; the minimum then
    // drops rounds slowed by other work.
    double handedOff = 1e9, flushed = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            handedOff = std::min(handedOff, pairs(400, false));
            // Drains what the unflushed round queued, outside both timings, so the flushed round
            // does not pay for it.
            Platform::Storage::PreferenceStore::Instance().Flush();
            flushed = std::min(flushed, pairs(40, true));
        }
    }
    // Seconds to milliseconds: 0.00005 s for a pair is shown as 0.05.
    state.counters["main_thread_ms"] = handedOff * 1e3;
    state.counters["with_flush_ms"] = flushed * 1e3;
    std::printf("pour + undo on the main thread (aim: under 0.1 ms): %.4f ms; waiting for each write instead: %.3f ms\n",
                handedOff * 1e3, flushed * 1e3);
}
BENCHMARK(PourAndUndoOnTheMainThread)->Iterations(1)->Unit(benchmark::kMillisecond);

void LightbulbHintOn14Bottles(benchmark::State& state) {
    Board board;
    for (auto _ : state) benchmark::DoNotOptimize(board.model->GetLightbulbHint());
}
BENCHMARK(LightbulbHintOn14Bottles);

// A new gateway for each iteration, so whatever it loads or keeps is paid for again every time.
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
    // The solver is built inside the loop, so its construction is timed and no search state passes
    // from one iteration to the next.
    for (auto _ : state) benchmark::DoNotOptimize(LevelSolver(bottles).Solve());
}
BENCHMARK(SolveLast12ColourLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
