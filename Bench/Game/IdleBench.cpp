// What a still board costs: the window loop on the real clock (SDL's dummy video driver, so
// no display is needed) and the headless loop, each on the development board at rest.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Render/WindowLoop.h"
#include "Platform/Render/WindowRenderer.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/Dev/DevBoardApplication.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"

namespace {

using namespace Korvashane::Tessaline::Features::Game;

// Counts the processor time of all threads in the process, not the time that passes: a sleeping
// loop adds almost nothing. Only the difference between two calls is of use here.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Puts the process-wide clock, loop, storage and scene into a known state, since both benchmarks
// may run in one process. The callers install their renderer first, so the scene loads with it in
// place.
void OpenIdleBoard() {
    static std::filesystem::path data = std::filesystem::temp_directory_path() / "tessaline-idle-bench";
    std::filesystem::create_directories(data);
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    Platform::Time::SetClock(std::make_shared<Platform::SystemClock>());
    // No fixed step: with the system clock above, frames follow real time, which an idle
    // measurement needs.
    Platform::Loop::SetFixedDelta(std::nullopt);
    Platform::Loop::Reset();
    Platform::Storage::DataFolder::SetPath(data);
    Platform::Storage::PreferenceStore::ResetInstance();
    // The application lives as long as the process, so a second benchmark finds it already there
    // and must not initialize it again.
    if (!Korvashane::Engine::KvApplication::Instance())
        Korvashane::Engine::KvApplication::Initialize<DevBoardApplication>();
    DevBoardScene::Register();
    Platform::SceneLoader::LoadScene(DevBoardScene::SceneName);
}

// Ten seconds of the window loop on a board at rest, after two seconds to settle.
void IdleWindowTenSeconds(benchmark::State& state) {
    // Must be set before the window is created, because SDL picks its video driver when video
    // starts. The last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    std::shared_ptr<Platform::Render::WindowRenderer> window =
        Platform::Render::WindowRenderer::Create(540, 960, "Tessaline", error);
    // Leaves before the driver and the loop are touched, so there is nothing to put back.
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Platform::Render::RenderDriver::Use(window);
    OpenIdleBoard();
    Platform::Render::WindowLoop loop(window);
    double share = 0;
    long presented = 0;
    for (auto _ : state) {
        // The deadline is checked only between turns, so a run can last longer than asked by up to
        // one RunOnce.
        auto run = [&](double seconds) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            while (std::chrono::steady_clock::now() < end) loop.RunOnce();
        };
        run(2);
        // Both baselines are read after the settling run, so the work of opening the board is not
        // counted.
        const double cpu = ProcessCpuSeconds();
        const long before = window->PresentedFrames();
        run(10);
        // 0.15 s of processor time over 10 s gives 0.015, shown as 1.5%. Several busy threads
        // together could pass 100%.
        share = (ProcessCpuSeconds() - cpu) / 10;
        presented = window->PresentedFrames() - before;
    }
    state.counters["cpu_percent_of_a_core"] = share * 100;
    state.counters["frames_presented"] = static_cast<double>(presented);
    std::printf("idle window, 10 s (aim: under 2%% of a core): %.2f%% of a core, %ld frames presented\n", share * 100,
                presented);
    // The loop and the driver outlive this function; without these two calls the next benchmark
    // would inherit this board and window.
    Platform::Loop::Reset();
    Platform::Render::RenderDriver::Use(nullptr);
}
BENCHMARK(IdleWindowTenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

// A frame of the headless loop on the board at rest, and what sixty of them a second cost.
void IdleHeadlessFrame(benchmark::State& state) {
    Platform::Render::RenderDriver::Use(std::make_shared<Platform::Render::NullRenderer>());
    OpenIdleBoard();
    // Lets the board come to rest before the processor time is first read.
    for (int i = 0; i < 120; ++i) Platform::Loop::RunFrame();
    const double cpu = ProcessCpuSeconds();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Platform::Loop::RunFrame();
        ++frames;
    }
    const double perFrame = (ProcessCpuSeconds() - cpu) / static_cast<double>(frames);
    // Scales one frame to a second of sixty: 100 microseconds a frame is 0.0001 * 60 * 100 = 0.6%
    // of a core.
    state.counters["cpu_percent_at_60fps"] = perFrame * 60 * 100;
    std::printf("idle headless loop (aim: under 2%% of a core at 60 frames a second): %.3f%% of a core\n",
                perFrame * 60 * 100);
    Platform::Loop::Reset();
    Platform::Render::RenderDriver::Use(nullptr);
}
BENCHMARK(IdleHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
