// A cold start of the game: from the launcher's first scene to the end of the first frame the
// game screen is drawn in, from an empty data folder and from one a previous run filled. The
// counters give the backend's start (opening and migrating the database, importing the
// configuration, starting the cloud: it runs in the background once the screen is up), the time
// from the launcher until the backend is up, and the backend's share of that time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "Apps/AppScenes.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/NullRenderer.h"
#include "Platform/Render/RenderDriver.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Korvashane::Vesk::IVeskApplication;

// The real backend, timed: when its start was asked for and when it finished.
class TimedBackend : public IVeskApplication {
public:
    explicit TimedBackend(std::shared_ptr<IVeskApplication> backend) : _backend(std::move(backend)) {}

    std::optional<Clock::time_point> started, finished;

    Platform::Async::Task<> Initialize(
        const Korvashane::Vesk::Features::Initialization::ConfigurationArgs& configuration) override {
        started = Clock::now();
        co_await _backend->Initialize(configuration);
        finished = Clock::now();
    }
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() override {
        return _backend->GetAuthorizationService();
    }
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> GetUsersService() override {
        return _backend->GetUsersService();
    }
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> GetGamesService() override {
        return _backend->GetGamesService();
    }
    std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService()
        override {
        return _backend->GetDailyChallengesService();
    }

private:
    std::shared_ptr<IVeskApplication> _backend;
};

const fs::path& BenchFolder() {
    static const fs::path folder = fs::temp_directory_path() / "tessaline-cold-start-bench";
    return folder;
}

// What a new process finds: no objects, no services, no backend; the data folder as given.
std::shared_ptr<TimedBackend> NewProcess(const fs::path& data) {
    Platform::Loop::Reset();
    Korvashane::Tessaline::App::Notifications::LocalNotificationsService::ResetInstance();
    Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
    Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
    Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    Platform::Storage::DataFolder::SetPath(data);
    Platform::Storage::PreferenceStore::ResetInstance();
    auto backend = std::make_shared<TimedBackend>(Korvashane::Vesk::VeskApplication::GetInstance());
    Korvashane::Vesk::VeskApplication::SetInstanceForTests(backend);
    return backend;
}

struct StartTimes {
    double firstFrame = 0;    // launcher to the end of the game screen's first drawn frame
    double backendStart = 0;  // the backend's own start
    double backendUp = 0;     // launcher to the backend being up
};

StartTimes ColdStart(const fs::path& data) {
    auto backend = NewProcess(data);
    const auto begin = Clock::now();
    Platform::SceneLoader::LoadScene(0);
    StartTimes times;
    for (int frame = 0; frame < 600; ++frame) {
        // The screen's scene replaces the launcher at the end of a frame; the next one draws it.
        const bool screenUp =
            Platform::GameObject::Find(Korvashane::Tessaline::Features::Game::GameScene::Endpoint) != nullptr;
        Platform::Loop::RunFrame();
        if (times.firstFrame == 0 && screenUp) times.firstFrame = std::chrono::duration<double>(Clock::now() - begin).count();
        if (times.firstFrame > 0 && backend->finished) break;
    }
    if (backend->started && backend->finished) {
        times.backendStart = std::chrono::duration<double>(*backend->finished - *backend->started).count();
        times.backendUp = std::chrono::duration<double>(*backend->finished - begin).count();
    }
    return times;
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    Platform::Log::SetStderrEnabled(false);
    Platform::MainThread::BindToCurrentThread();
    Platform::Loop::SetFixedDelta(1.0 / 60);
    Platform::Screen::SetSize(1080, 1920);
    Platform::Render::RenderDriver::Use(std::make_shared<Platform::Render::NullRenderer>());
    Tessaline::App::RegisterAppScenes(Tessaline::App::SceneMode::Scripted);
    // A folder one full run has filled: database, preferences, cloud files, signed-in user.
    const auto populated = BenchFolder() / "populated";
    fs::remove_all(BenchFolder());
    fs::create_directories(populated);
    ColdStart(populated);
    for (int frame = 0; frame < 600; ++frame) Platform::Loop::RunFrame();
    NewProcess(BenchFolder());
}

void BM_ColdStart(benchmark::State& state) {
    Setup();
    const bool populated = state.range(0) == 1;
    const auto data = BenchFolder() / "run";
    StartTimes sum;
    for (auto _ : state) {
        // The last run's threads let go of its folder before it is replaced.
        NewProcess(BenchFolder());
        fs::remove_all(data);
        if (populated)
            fs::copy(BenchFolder() / "populated", data, fs::copy_options::recursive);
        else
            fs::create_directories(data);
        const auto times = ColdStart(data);
        state.SetIterationTime(times.firstFrame);
        sum.firstFrame += times.firstFrame;
        sum.backendStart += times.backendStart;
        sum.backendUp += times.backendUp;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["backend_start_ms"] = 1000 * sum.backendStart / n;
    state.counters["backend_up_ms"] = 1000 * sum.backendUp / n;
    state.counters["backend_share"] = sum.backendUp > 0 ? sum.backendStart / sum.backendUp : 0;
    state.SetLabel(populated ? "populated data folder" : "empty data folder");
    NewProcess(BenchFolder());
}

BENCHMARK(BM_ColdStart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
