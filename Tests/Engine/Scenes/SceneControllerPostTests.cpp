/*
 * Checks the work a scene controller posts for later, its reaction to focus, and the event system,
 * canvas and argument bundle used around it. The fixture loads one screen directly through the
 * scene loader and steps a frame, so each test begins with a live controller. Time moves only when
 * a test steps frames, which lets the delays be checked to a tenth of a second. The scene registry
 * and the journal outlast a single test, so both are emptied before the screen is loaded.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/MainCamera.h"
#include "Engine/Scripts/Scenes/SceneCanvas.h"
#include "Engine/Scripts/Scenes/SceneEventSystem.h"
#include "Platform/Core/Camera.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routines.h"
#include "Tests/Engine/Scenes/SceneTestScenes.h"
#include "Tests/Support/FrameFixture.h"

using namespace SceneTests;
using Korvashane::Engine::ArgsBundle;

namespace {

// Turns a predicate into a wait that lasts as long as the predicate returns false. The predicate
// is asked again on later checks, so whatever it captures by reference must outlive the wait.
class Until : public Platform::Routines::IWaitInstruction {
public:
    explicit Until(std::function<bool()> done) : _done(std::move(done)) {}
    bool KeepWaiting() override { return !_done(); }

private:
    std::function<bool()> _done;
};

class SceneControllerPostTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::SceneRegistry::Clear();
        Journal().clear();
        RegisterScene<ScreenScene>("Screen");
        Platform::SceneLoader::LoadScene("Screen", Platform::LoadSceneMode::Single);
        screen = ControllerOf<ScreenScene>("Screen");
        // This frame lets the scene reach its start hook. The focus test depends on it, because it
        // expects a resume from a scene that has already started.
        Frame();
    }
    void TearDown() override {
        Platform::SceneRegistry::Clear();
        FrameFixture::TearDown();
    }
    std::shared_ptr<ScreenScene> screen;
};

TEST_F(SceneControllerPostTests, PostAndAZeroDelayRunOnTheNextFrame) {
    int posted = 0, delayed = 0;
    screen->Post([&] { ++posted; });
    screen->PostDelay([&] { ++delayed; }, 0.0f);
    EXPECT_EQ(posted + delayed, 0);
    Frame();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(delayed, 1);
}

TEST_F(SceneControllerPostTests, ADelayCountsRealTimeEvenWhenTheGameStands) {
    int runs = 0;
    Platform::Time::SetTimeScale(0);
    screen->PostDelay([&] { ++runs; }, 1.0f);
    // Nine steps of 0.1 make 0.9 seconds, just short of the delay, and two more make 1.1. The time
    // scale of zero would hold the call back for good if the delay counted game time.
    Frames(9, 0.1);
    EXPECT_EQ(runs, 0);
    Frames(2, 0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneControllerPostTests, PostedWorkStopsWithTheScene) {
    int runs = 0;
    screen->PostDelay([&] { ++runs; }, 0.5f);
    bool go = false;
    screen->PostDelay([&] { ++runs; }, std::make_shared<Until>([&] { return go; }));
    screen->GetGameObject().SetActive(false);
    // The condition becomes true only after the scene is inactive, and ten steps of 0.1 outlast
    // the half second. Both calls would therefore be due, and a count of zero shows that the
    // inactive scene stopped them.
    go = true;
    Frames(10, 0.1);
    EXPECT_EQ(runs, 0);
}

TEST_F(SceneControllerPostTests, RegainingFocusResumesAStartedSceneFirst) {
    Journal().clear();
    Platform::Application::SetFocused(false);
    Platform::Application::SetFocused(true);
    EXPECT_EQ(EntriesOf("Screen"), (std::vector<std::string>{"Focus off", "Resume", "Focus on"}));
}

TEST_F(SceneControllerPostTests, OnlyTheFirstEventSystemSurvives) {
    auto first =
        Platform::GameObject::Create("Events")->AddComponent<Korvashane::Engine::Scenes::SceneEventSystem>();
    auto second =
        Platform::GameObject::Create("Events2")->AddComponent<Korvashane::Engine::Scenes::SceneEventSystem>();
    Frame();
    EXPECT_TRUE(first->IsAlive());
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(Korvashane::Engine::Scenes::SceneEventSystem::Instance(), first);
}

TEST_F(SceneControllerPostTests, ASceneCanvasDrawsWithTheMainCamerasRendererCamera) {
    auto cameraObject = Platform::GameObject::Create("Renderer Camera");
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    auto mainObject = Platform::GameObject::Create("Main Camera");
    // The object stays inactive while it is put together, so the renderer camera is already set
    // when it becomes active. The canvas objects below are built in the same order for the same
    // reason.
    mainObject->SetActive(false);
    mainObject->AddComponent<Korvashane::Engine::MainCamera>()->SetRendererCamera(cameraObject);
    mainObject->SetActive(true);

    auto canvasObject = Platform::GameObject::Create("Scene Canvas");
    canvasObject->SetActive(false);
    auto canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
    canvasObject->AddComponent<Korvashane::Engine::Scenes::SceneCanvas>()->SetCanvas(canvas);
    canvasObject->SetActive(true);
    EXPECT_EQ(canvas->WorldCamera().Get(), camera.get());

    // The main camera has to be gone before the second canvas is activated, so the destroy and a
    // frame come first.
    mainObject->Destroy();
    Frame();
    auto plainObject = Platform::GameObject::Create("Plain Canvas");
    plainObject->SetActive(false);
    auto plain = plainObject->AddComponent<Platform::UI::Canvas>();
    plainObject->AddComponent<Korvashane::Engine::Scenes::SceneCanvas>()->SetCanvas(plain);
    plainObject->SetActive(true);
    EXPECT_EQ(plain->WorldCamera().Get(), nullptr) << "without a main camera the canvas keeps its own";
}

TEST_F(SceneControllerPostTests, ABundleReadsBackWhatWasStoredAndRefusesAnotherType) {
    ArgsBundle bundle(ArgsBundle::Data{{"", std::any(5)}});
    bundle.Set("absent", nullptr);
    bundle.Set("text", "blue");
    EXPECT_EQ(bundle.Get<int>("", 0), 5);
    EXPECT_EQ(bundle.Get<int>("missing", 3), 3);
    EXPECT_EQ(bundle.Get<std::shared_ptr<int>>("absent", std::make_shared<int>(1)), nullptr)
        << "an absent value comes back absent, not as the default";
    EXPECT_EQ(bundle.Get<std::string>("text", ""), "blue");
    // The stored value is an int, and asking for a long throws: a wrong type is neither converted
    // nor answered with the default.
    EXPECT_THROW(bundle.Get<long>("", 0), Korvashane::Engine::UI::InvalidCastException);
    auto copy = bundle.GetData();
    bundle.Remove("");
    bundle.Clear();
    // The copy was taken before the bundle was emptied and keeps its three entries, the null one
    // included.
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(bundle.Get<int>("", -1), -1);

    EXPECT_EQ(screen->GetSceneResult<int>(11), 11);
    // With no result set the caller's default came back. Once a string is stored, reading it as an
    // int throws instead of falling back on that default.
    screen->SetSceneResult(std::string("done"));
    EXPECT_THROW(screen->GetSceneResult<int>(0), Korvashane::Engine::UI::InvalidCastException);
}

}  // namespace
