#pragma once
// The daily-challenge dialog in the window on the real clock, opened above a plain screen, with
// the wall clock set to a chosen moment (time still passes at its real pace) and the device's
// time zone chosen per test. The backend is the real one: the framework's root over the
// window's data folder (the shipped seed database and configuration assets) and the cloud
// emulator, signed in anonymously. Everything the tests tap is found in the frame the window
// shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scripts/Scenes/SceneController.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDialogLayout.h"
#include "Tests/DailyChallengeScreens/CountingDailyChallengesService.h"
#include "Tests/DailyChallengeScreens/DailyChallengesTestApp.h"
#include "Tests/Support/VeskInstallations.h"
#include "Tests/Support/WindowDriver.h"
#include "Vesk/Vesk/VeskApplication.h"

namespace DailyChallengesTests {

// Real time from the system clock, the wall clock from a chosen start.
class ShiftedClock : public Platform::IClock {
public:
    explicit ShiftedClock(std::chrono::system_clock::time_point utcStart)
        : _utcStart(utcStart), _realStart(_system.RealSeconds()) {}
    double RealSeconds() const override { return _system.RealSeconds(); }
    std::chrono::system_clock::time_point UtcNow() const override {
        return _utcStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(_system.RealSeconds() - _realStart));
    }

private:
    Platform::SystemClock _system;
    std::chrono::system_clock::time_point _utcStart;
    double _realStart;
};

// The screen the dialog opens above.
class HostScreen : public Korvashane::Engine::Scenes::SceneController {
public:
    static constexpr const char* Name = "DailyChallengeHost";
    static void Register() {
        Platform::SceneRegistry::Register(Name, [](Platform::Scene) {
            auto root = Platform::GameObject::Create(Name);
            root->SetActive(false);
            auto canvas = root->AddComponent<Platform::UI::Canvas>();
            canvas->SetReferenceResolution(Platform::Vector2{1080, 1920});
            auto background = Platform::GameObject::Create("Background", root.get());
            background->GetRectTransform().SetStretch();
            background->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color::FromBytes(30, 34, 60));
            root->AddComponent<HostScreen>()->SetSceneRenderer(canvas.get());
            root->SetActive(true);
        });
    }

protected:
    void OnCreateScene() override {}
    void OnDestroyScene() override {}
};

class DialogWindowTest : public ::testing::Test {
protected:
    using Date = std::chrono::sys_seconds;
    using Colors = Platform::Color;

    static Date At(int y, unsigned m, unsigned d, int hours = 0, int minutes = 0) {
        using namespace std::chrono;
        return sys_days(year(y) / month(m) / day(d)) + std::chrono::hours(hours) +
               std::chrono::minutes(minutes);
    }

    using Service = Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService;

    void SetUp() override {
        Platform::SceneRegistry::Clear();
        HostScreen::Register();
        Korvashane::Tessaline::Features::Game::DailyChallengeDialogScene::Register();
        navigator = std::make_shared<RecordingNavigator>();
    }
    void TearDown() override {
        window.reset();
        TestApplication::Use(nullptr, nullptr);
        service.reset();
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        ::unsetenv(Platform::Cloud::CloudApp::ServerFileVariable);
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests(std::nullopt);
        Platform::Time::SetUtcOffsetSeconds(0);
    }

    // The window on the host screen at that UTC moment and device offset, the game's backend
    // started and signed in: what a player finds before opening the dialog.
    void Start(Date utcNow, std::int64_t utcOffsetSeconds = 0) {
        window = std::make_unique<TestSupport::WindowDriver>(
            TestSupport::WindowDriver::Options{.width = 540, .height = 960, .scene = HostScreen::Name});
        Platform::Time::SetClock(std::make_shared<ShiftedClock>(utcNow));
        Platform::Time::SetUtcOffsetSeconds(utcOffsetSeconds);
        Korvashane::Vesk::Core::MainThreadDispatcher::Initialize();
        Platform::Network::Reachability::SetReachable(true);
        ::setenv(Platform::Cloud::CloudApp::ServerFileVariable,
                 (window->DataFolder() / "cloud_server.sqlite").c_str(), 1);
        Platform::Device::DeviceInfo::SetUniqueIdentifierForTests("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
        Korvashane::Vesk::Core::Cloud::CloudContext::ResetForTests();
        Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
        Korvashane::Vesk::VeskApplication::SetInstanceForTests(nullptr);
        auto backend = Korvashane::Vesk::VeskApplication::GetInstance();
        TestSupport::VeskInstallation::Run(
            backend->Initialize(Korvashane::Tessaline::App::AppInitializationModel::ConfigurationArgs()));
        TestSupport::VeskInstallation::Run(backend->GetAuthorizationService()->Authorize());
        service = std::make_shared<CountingDailyChallengesService>(backend->GetDailyChallengesService());
        TestApplication::Use(service, navigator);
    }
    // A day played before, as the game saves it.
    void Put(Date day, std::int32_t progress, std::string save = "{}") {
        service->SaveDailyChallengeResult(
            Korvashane::Vesk::Features::DailyChallenges::SaveDailyChallengeResultArgs(
                day, progress, "classic", std::move(save)));
    }

    // Opens the dialog; Start runs first.
    void Open() {
        const int lists = service->remoteListsAnswered;
        Korvashane::Tessaline::Features::Game::DailyChallengeDialogScene::OpenScene();
        ASSERT_TRUE(window->RunUntil([&] { return DayCells().size() >= 28; }, 5))
            << "the calendar never showed";
        ASSERT_TRUE(window->RunUntil([&] { return service->remoteListsAnswered > lists; }, 10))
            << "the month list was never read with the cloud";
        Settle();
    }

    const Platform::Render::PixelBuffer& Frame() const { return window->Frame(); }

    // The day cells as drawn, in reading order: day n of the month shown is element n - 1.
    std::vector<TestSupport::PixelBlob> DayCells() const {
        namespace Layout = Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout;
        const auto& frame = Frame();
        const int minimum = 200;
        auto cells = TestSupport::FindBlobs(frame, Layout::Colors::Cell, 6, std::nullopt, minimum);
        const auto tint = Layout::Colors::CellInactiveTint;
        const Platform::Color inactive{Layout::Colors::Cell.r * tint.r, Layout::Colors::Cell.g * tint.g,
                                       Layout::Colors::Cell.b * tint.b, 1};
        for (auto& blob : TestSupport::FindBlobs(frame, inactive, 6, std::nullopt, minimum))
            cells.push_back(blob);
        // A cell is one of a grid: about as wide as a seventh of the calendar, never a panel; the
        // pieces a ring or a disc cuts out of a cell's face are smaller than the face.
        cells.erase(std::remove_if(
                        cells.begin(), cells.end(),
                        [&](const TestSupport::PixelBlob& b) { return b.bounds.width > frame.Width() / 5; }),
                    cells.end());
        if (cells.empty())
            return cells;
        std::vector<int> widths;
        for (const auto& cell : cells)
            widths.push_back(cell.bounds.width);
        std::nth_element(widths.begin(), widths.begin() + static_cast<long>(widths.size() / 2), widths.end());
        const int typical = widths[widths.size() / 2];
        cells.erase(std::remove_if(cells.begin(), cells.end(),
                                   [&](const TestSupport::PixelBlob& b) {
                                       return b.bounds.width < typical * 9 / 10 ||
                                              b.bounds.width > typical * 11 / 10;
                                   }),
                    cells.end());
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.bounds.y - b.bounds.y) > a.bounds.height / 2)
                return a.bounds.y < b.bounds.y;
            return a.bounds.x < b.bounds.x;
        });
        return cells;
    }

    // The cell of day n (1-based) of the month shown.
    TestSupport::PixelBlob Cell(int day) const {
        const auto cells = DayCells();
        EXPECT_GE(static_cast<int>(cells.size()), day) << "no cell of day " << day;
        return cells.at(static_cast<std::size_t>(day - 1));
    }
    // Whether a colour is drawn inside the cell of day n.
    bool CellShows(int day, Platform::Color colour, int minimum = 20) const {
        return TestSupport::CountColour(Frame(), colour, Cell(day).bounds, 10) >= minimum;
    }
    // The day whose cell shows the selection disc (or the selected star), 0 when none does.
    int SelectedDay() const {
        namespace Layout = Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout;
        const auto cells = DayCells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (TestSupport::CountColour(Frame(), Layout::Colors::Disc, cells[i].bounds, 10) > 200)
                return static_cast<int>(i) + 1;
        return 0;
    }
    // Where the month's cup is drawn: centred above the weekday strip that tops the calendar.
    TestSupport::PixelRegion CupRegion() const {
        const auto cells = DayCells();
        int top = Frame().Height();
        for (const auto& cell : cells)
            top = std::min(top, cell.bounds.y);
        const int unit = cells.empty() ? 50 : cells.front().bounds.height;
        return {Frame().Width() / 2 - 2 * unit, top - 4 * unit, 4 * unit, 2 * unit};
    }
    // Pixels of strong colour in a region: a picture drawn untinted, not greyed.
    int VividPixels(TestSupport::PixelRegion region) const {
        int count = 0;
        for (int y = region.y; y < region.Bottom(); ++y)
            for (int x = region.x; x < region.Right(); ++x) {
                const auto* p = Frame().At(x, y);
                const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
                if (high - low > 90)
                    ++count;
            }
        return count;
    }
    // The buttons as drawn, by their face colour.
    std::vector<TestSupport::PixelBlob> Buttons(Platform::Color face) const {
        return TestSupport::FindBlobs(Frame(), face, 30, std::nullopt, 400);
    }
    std::optional<TestSupport::PixelPoint> TurnButton(int direction) const {
        namespace Layout = Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout;
        for (const auto& blob : Buttons(Layout::Colors::Turn))
            if ((blob.centre.x < Frame().Width() / 2) == (direction < 0))
                return blob.centre;
        return std::nullopt;
    }
    void Tap(TestSupport::PixelPoint at) {
        window->Tap(at);
        Settle();
    }
    // Runs until the frame has stood still for a while: glides, fades, loads and debounces done.
    // The window sometimes keeps showing an earlier frame of a glide until the next input event;
    // the pointer moving to the screen's corner is such an event and touches nothing.
    void Settle() {
        WaitUntilStill();
        window->MoveTo({2, 2});
        WaitUntilStill();
    }
    void WaitUntilStill() {
        using Clock = std::chrono::steady_clock;
        Platform::Render::PixelBuffer last = Frame();
        auto changedAt = Clock::now();
        int stillTurns = 0;
        // Both a span of real time and a number of turns: a loaded machine may run few turns.
        window->RunUntil(
            [&] {
                if (TestSupport::ChangedRegion(last, Frame())) {
                    last = Frame();
                    changedAt = Clock::now();
                    stillTurns = 0;
                }
                return ++stillTurns > 8 && Clock::now() - changedAt > std::chrono::milliseconds(400);
            },
            8);
    }
    void TapDay(int day) { Tap(Cell(day).centre); }
    void TapPlay() {
        namespace Layout = Korvashane::Tessaline::Features::Game::DailyChallengeDialogLayout;
        const auto play = Buttons(Layout::Colors::Play);
        ASSERT_FALSE(play.empty()) << "no Play button drawn";
        Tap(play.front().centre);
    }
    // The day the game screen was asked to play.
    std::optional<Date> OpenedDay() const {
        if (navigator->opened.empty() || !navigator->opened.back()->DailyChallengeProperties)
            return std::nullopt;
        return navigator->opened.back()->DailyChallengeProperties->Day();
    }

    std::unique_ptr<TestSupport::WindowDriver> window;
    std::shared_ptr<CountingDailyChallengesService> service;
    std::shared_ptr<RecordingNavigator> navigator;
};

}  // namespace DailyChallengesTests
