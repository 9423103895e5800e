/*
 * Checks the life of the hosted application from Initialize through OnCreate and its running
 * routines to OnDestroy, along with the main camera, the routines handler and hierarchy names. The
 * application classes report through one file-level counter struct, because some results are read
 * after the instance is gone. The host outlives a test body, so the fixture clears the counters
 * before each test and destroys the host after it. Frames are stepped by hand, which makes the
 * expected step counts exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scripts/Coroutines/RoutinesHandler.h"
#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/KvApplication.h"
#include "Engine/Scripts/MainCamera.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Routines/Routines.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine;

namespace {

struct Counters {
    int created = 0;
    int destroyed = 0;
    bool instanceWasSelfInOnCreate = false;
};
Counters counters;

class RecordingApp : public IKvApplication {
public:
    void OnCreate() override {
        ++counters.created;
        // Compared inside the callback and not after Initialize, because the instance has to be
        // published before OnCreate runs: application code may look itself up from there.
        counters.instanceWasSelfInOnCreate = KvApplication::Instance().get() == this;
    }
    void OnDestroy() override { ++counters.destroyed; }
};

// A second type, to show that a repeated Initialize is refused whichever application it names.
class OtherApp : public RecordingApp {};

class FailingApp : public IKvApplication {
public:
    void OnCreate() override { throw std::runtime_error("services failed"); }
    void OnDestroy() override {}
};

class ApplicationHostTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        counters = {};
    }
    void TearDown() override {
        // Handler() is null when the test never initialised an application or has already
        // destroyed the host. No frame follows to carry out a deferred destruction, so it has to
        // be immediate; a host left over would make the next test's Initialize throw.
        if (auto handler = KvApplication::Handler()) handler->GetGameObject().DestroyImmediate();
        FrameFixture::TearDown();
    }
};

}  // namespace

TEST_F(ApplicationHostTests, InitializeHostsTheApplicationOnceOnAPersistentObject) {
    EXPECT_EQ(KvApplication::Instance(), nullptr);
    KvApplication::Initialize<RecordingApp>();
    auto app = KvApplication::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(counters.created, 1);
    EXPECT_TRUE(counters.instanceWasSelfInOnCreate);
    EXPECT_EQ(KvApplication::Handler()->GetGameObject().Name(), "KV.ApplicationHandler");

    for (auto attempt : {0, 1}) {
        try {
            if (attempt == 0) KvApplication::Initialize<RecordingApp>();
            else KvApplication::Initialize<OtherApp>();
            FAIL() << "second initialisation was accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Application is already initialized!");
        }
    }
    EXPECT_EQ(counters.created, 1);
    EXPECT_EQ(KvApplication::Instance(), app);
}

TEST_F(ApplicationHostTests, DestroyingTheHostCallsOnDestroyOnceAndClearsInstance) {
    KvApplication::Initialize<RecordingApp>();
    KvApplication::Handler()->GetGameObject().Destroy();
    // Destroy is carried out by the end of this frame, so the results are read after it. The two
    // later frames would expose a repeated OnDestroy.
    Frame();
    EXPECT_EQ(counters.destroyed, 1);
    EXPECT_EQ(KvApplication::Instance(), nullptr);
    Frames(2);
    EXPECT_EQ(counters.destroyed, 1);
}

TEST_F(ApplicationHostTests, FailingOnCreateReachesTheCallerAndTheHostStays) {
    // The instance is set before OnCreate runs and is not rolled back when it throws. The
    // application therefore counts as initialised, and a retry is refused while the host exists.
    EXPECT_THROW(KvApplication::Initialize<FailingApp>(), std::runtime_error);
    EXPECT_NE(KvApplication::Instance(), nullptr);
    EXPECT_THROW(KvApplication::Initialize<RecordingApp>(), Platform::InvalidOperationException);
}

TEST_F(ApplicationHostTests, HostRoutinesRunAcrossFrames) {
    KvApplication::Initialize<RecordingApp>();
    int steps = 0;
    // The counter is a parameter and not a capture: a coroutine does not keep its lambda object
    // alive, while a reference argument only needs steps to outlive the routine.
    auto routine = [](int& counter) -> Platform::Routines::Routine {
        for (;;) {
            ++counter;
            co_yield nullptr;
        }
    };
    auto handle = KvApplication::Handler()->StartRoutine(routine(steps));
    Frames(3);
    // One step runs inside StartRoutine and one in each of the three frames: 1 + 3 = 4.
    EXPECT_EQ(steps, 4);
    KvApplication::Handler()->GetGameObject().Destroy();
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ApplicationHostTests, FirstMainCameraWinsAndLaterCopiesRemoveThemselves) {
    auto first = Platform::GameObject::Create("Main Camera");
    auto camera = first->AddComponent<MainCamera>();
    auto renderer = Platform::GameObject::Create("Renderer", first.get());
    camera->SetRendererCamera(renderer);
    EXPECT_EQ(MainCamera::Instance(), camera);

    auto second = Platform::GameObject::Create("Main Camera");
    second->AddComponent<MainCamera>();
    // The later camera takes its whole object with it by the end of this frame, while the instance
    // and its renderer stay those of the first.
    Frame();
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(MainCamera::Instance(), camera);
    EXPECT_EQ(MainCamera::Instance()->GetRendererCamera(), renderer);
    first->DestroyImmediate();
    EXPECT_EQ(MainCamera::Instance(), nullptr);
}

TEST_F(ApplicationHostTests, RoutinesHandlerIsNamedByTheClockAndItsRoutinesStopWhenDestroyed) {
    clock->SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + std::chrono::hours(14) +
                     std::chrono::minutes(7) + std::chrono::seconds(9));
    auto handler = Coroutines::RoutinesHandler::Create();
    EXPECT_EQ(handler->GetGameObject().Name(), "KV.CoroutinesHandler-03/05/2026 14:07:09");
    int ticks = 0;
    auto routine = [](int& counter) -> Platform::Routines::Routine {
        for (;;) {
            ++counter;
            co_yield nullptr;
        }
    };
    handler->StartRoutine(routine(ticks));
    Frames(2);
    // One tick at the start and two from the frames make 3, and that number must not move after
    // Destroy.
    EXPECT_EQ(ticks, 3);
    handler->Destroy();
    // Checked before the next frame: Destroy drops the listener at once.
    EXPECT_FALSE(handler->OnApplicationPauseListener);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handler->IsAlive());
}

TEST_F(ApplicationHostTests, RoutinesHandlerForwardsPauseAndFocusAndAListenerMayDestroyIt) {
    auto handler = Coroutines::RoutinesHandler::Create();
    std::vector<std::string> calls;
    auto tag = std::make_shared<std::string>("pause ");
    handler->OnApplicationFocusListener = [&](bool focus) { calls.push_back(focus ? "focus" : "blur"); };
    handler->OnApplicationPauseListener = [&calls, tag, handler](bool paused) {
        handler->Destroy();
        // Runs on after Destroy cleared the listener: its captures must still be there.
        calls.push_back(*tag + (paused ? "on" : "off"));
    };
    Platform::Application::SetFocused(false);
    Platform::Application::SetPaused(true);
    Platform::Application::SetPaused(false);
    Platform::Application::SetFocused(true);
    Frame();
    // The blur arrives first, then the pause destroys the handler. The resume and the regained
    // focus that follow find no listener and add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause on"}));
    EXPECT_FALSE(handler->IsAlive());
}

TEST(HierarchyNameTests, ChildFirstRootLast) {
    auto top = Platform::GameObject::Create("Top");
    auto mid = Platform::GameObject::Create("Mid", top.get());
    auto leaf = Platform::GameObject::Create("Leaf", mid.get());
    // Names are joined with dots from the object up to its root, and the second argument goes in
    // front once.
    EXPECT_EQ(Extentions::MiscExtentions::GetHierarchyName(*leaf, ""), "Leaf.Mid.Top");
    EXPECT_EQ(Extentions::MiscExtentions::GetHierarchyName(*top, "ui:"), "ui:Top");
    top->DestroyImmediate();
}
