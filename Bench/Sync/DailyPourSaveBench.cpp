// A daily challenge's pour as the main thread pays for it: the save through the real root (its
// SQLite file, its sync lane), signed in to the cloud emulator, whose latency keeps each pour's
// pushes on their way while the next pours are saved, as in play. The save stays local: the
// pushes only queue on the lane.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Platform/Async/RunUntilComplete.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Storage/DataFolder.h"
#include "Vesk/Vesk.Core/Dispatcher/MainThreadDispatcher.h"
#include "Vesk/Vesk.Features.DailyChallenges/SaveDailyChallengeResultArgs.h"
#include "Vesk/Vesk.Features.Initialization/ConfigurationArgs.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace {

namespace VK = Korvashane::Vesk;

template <typename T>
T Run(const Platform::Async::Task<T>& task) {
    Platform::Async::RunOptions options;
    options.frameSeconds = 0;
    return Platform::Async::RunUntilComplete(task, options);
}

void DailyPourSaveOnTheMainThread(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tessaline-daily-pour-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Platform::Storage::DataFolder::SetPath(dir);
    ::setenv(Platform::Cloud::CloudApp::ServerFileVariable, (dir / "cloud_server.sqlite").c_str(), 1);
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    VK::Core::MainThreadDispatcher::Initialize();
    auto app = VK::VeskApplication::GetInstance();
    Run(app->Initialize(VK::Features::Initialization::ConfigurationArgs(
        "Vesk Users Configuration", "Vesk Catalog Configuration", "Vesk Daily Challenges Configuration",
        "Vesk Currencies Configuration", "Vesk Game Properties Configuration", "Vesk Games Configuration",
        "Vesk Tournaments Configuration")));
    Run(app->GetAuthorizationService()->Authorize());
    auto service = app->GetDailyChallengesService();
    Platform::Cloud::CloudApp::DefaultInstance()->SetLatency(0.02);
    const auto day = std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2026) / 12 / 7));
    const std::string board(600, 'x');
    std::vector<double> saves;
    for (auto _ : state) {
        for (int pour = 0; pour < 400; ++pour) {
            VK::Features::DailyChallenges::SaveDailyChallengeResultArgs args(day, pour % 99, "classic",
                                                                             board);
            const auto start = std::chrono::steady_clock::now();
            service->SaveDailyChallengeResult(args);
            saves.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            Platform::Loop::Step(0);  // a frame between pours: the lane goes on with what it holds
        }
    }
    std::sort(saves.begin(), saves.end());
    const double median = saves[saves.size() / 2] * 1e3;
    state.counters["save_median_ms"] = median;
    std::printf(
        "a daily pour's save on the main thread, its pushes queued on the lane (aim: under 0.1 ms): "
        "median %.4f ms, 90th percentile %.4f ms\n",
        median, saves[saves.size() * 9 / 10] * 1e3);
    Platform::Cloud::CloudApp::DefaultInstance()->SetLatency(0);
    Platform::Cloud::CloudApp::DefaultInstance()->WaitUntilIdle();
    VK::VeskApplication::SetInstanceForTests(nullptr);
    Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
}
BENCHMARK(DailyPourSaveOnTheMainThread)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
