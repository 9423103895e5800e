/*
 * Registers three small scenes and checks how they are loaded, queued, unloaded and replaced. The
 * builders create a few root objects, and Counter tells how many of the marked ones were
 * destroyed. Asynchronous operations make progress only as frames run, so a test requests, steps
 * frames and then reads the operation and the loader's scene list. One builder throws on purpose
 * to exercise the failure path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using namespace Platform;

// The count is static and survives a test, so SetUp resets it. It covers just the objects that
// carry this component.
class Counter : public Component {
public:
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        SceneRegistry::Clear();
        Counter::destroyed = 0;
        SceneRegistry::Register("Menu", [](Scene) {
            GameObject::Create("MenuRoot")->AddComponent<Counter>();
            GameObject::Create("MenuSecond");
        });
        SceneRegistry::Register("Dialog", [](Scene) { GameObject::Create("DialogRoot")->AddComponent<Counter>(); });
        // Creates an object before throwing, so that a failed load has something to clean up.
        SceneRegistry::Register("Broken", [](Scene) {
            GameObject::Create("Half")->AddComponent<Counter>();
            throw std::runtime_error("bad layout");
        });
        // The position in this list is the build index: Menu is 0 and Dialog is 1. Broken is
        // registered but not listed, so it can be loaded by name yet has index -1.
        SceneRegistry::SetBuildList({"Menu", "Dialog"});
    }
};

TEST_F(SceneTest, BuildIndicesComeFromTheBuildList) {
    EXPECT_EQ(SceneRegistry::BuildIndexOf("Dialog"), 1);
    EXPECT_EQ(SceneRegistry::BuildIndexOf("Broken"), -1);
    auto scene = SceneLoader::LoadScene(1);
    EXPECT_EQ(scene.Name(), "Dialog");
    EXPECT_EQ(scene.BuildIndex(), 1);
    EXPECT_THROW(SceneLoader::LoadScene(7), ArgumentOutOfRangeException);
}

TEST_F(SceneTest, AdditiveLoadWaitsWhileActivationIsHeldBack) {
    SceneLoader::LoadScene("Menu");
    auto op = SceneLoader::LoadSceneAsync("Dialog", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->Completed().Connect([&](SceneOperation&) { ++completed; });
    Frames(3);
    // A held load stops at 0.9 before its builder has run, which is why neither the scene nor
    // DialogRoot can be found yet.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(SceneLoader::GetSceneByName("Dialog").IsValid());
    EXPECT_EQ(GameObject::Find("DialogRoot"), nullptr);

    op->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    auto dialog = SceneLoader::GetSceneByName("Dialog");
    ASSERT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(op->GetScene(), dialog);
    EXPECT_EQ(SceneLoader::SceneCount(), 2);
    ASSERT_EQ(dialog.RootCount(), 1u);
    EXPECT_EQ(dialog.RootObjects()[0]->Name(), "DialogRoot");
    EXPECT_EQ(SceneLoader::GetActiveScene().Name(), "Menu") << "an additive load keeps the active scene";
}

TEST_F(SceneTest, AHeldLoadHoldsTheLoadsRequestedAfterIt) {
    auto first = SceneLoader::LoadSceneAsync("Menu");
    first->SetAllowSceneActivation(false);
    auto second = SceneLoader::LoadSceneAsync("Dialog");
    Frames(2);
    // The second load is not held itself; it waits because loads are carried out in the order they
    // were requested.
    EXPECT_FALSE(second->IsDone());
    first->SetAllowSceneActivation(true);
    // One frame finishes both loads once the first is released, and the scene list keeps the order
    // of the requests.
    Frame();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(SceneLoader::GetSceneAt(0).Name(), "Menu");
    EXPECT_EQ(SceneLoader::GetSceneAt(1).Name(), "Dialog");
}

TEST_F(SceneTest, ALoadRequestedByACompletionWaitsForTheNextFrame) {
    // Each completion asks for the next load: every frame must still end.
    int loads = 0;
    // A named std::function, because the completion has to call the same request again from inside
    // itself.
    std::function<void()> request = [&] {
        SceneLoader::LoadSceneAsync("Dialog", LoadSceneMode::Single)->Completed().Connect([&](SceneOperation&) {
            ++loads;
            request();
        });
    };
    request();
    Frame();
    EXPECT_EQ(loads, 1);
    Frames(3);
    // One load per frame: 1 after the first frame and 3 more make 4. Were a new request served in
    // the frame that made it, that frame would never end.
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(SceneLoader::SceneCount(), 1);
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjectsAtTheEndOfTheFrame) {
    SceneLoader::LoadScene("Menu");
    auto dialog = SceneLoader::LoadScene("Dialog", LoadSceneMode::Additive);
    ObjectRef<GameObject> root = GameObject::Find("DialogRoot");
    auto op = SceneLoader::UnloadSceneAsync(dialog);
    EXPECT_FALSE(op->IsDone());
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    // DialogRoot is the one counted object in the unloaded scene; the MenuRoot of the other scene
    // is untouched.
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_FALSE(root.IsAlive());
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(SceneLoader::SceneCount(), 1);
    // The handle now refers to a scene that is gone. The operation comes back already finished and
    // failed, without needing a frame.
    auto again = SceneLoader::UnloadSceneAsync(dialog);
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->Failed());
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsObjectsKeptAcrossLoads) {
    SceneLoader::LoadScene("Menu");
    auto keeper = GameObject::Create("Keeper");
    keeper->KeepAcrossLoads();
    auto child = GameObject::Create("Child", keeper.get());
    SceneLoader::LoadScene("Dialog", LoadSceneMode::Single);
    // The kept object lives in a scene of its own, which is not included in this count.
    EXPECT_EQ(SceneLoader::SceneCount(), 1);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    // Menu has two root objects, but only MenuRoot carries a Counter.
    EXPECT_EQ(Counter::destroyed, 1);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(GameObject::Find("Keeper/Child"), child);
    EXPECT_EQ(keeper->GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, AFailingBuilderLeavesNothingBehindAndTheOperationSaysWhy) {
    TestSupport::LogCapture log;
    SceneLoader::LoadScene("Menu");
    auto op = SceneLoader::LoadSceneAsync("Broken");
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    // The text of the builder's exception is passed on in the operation's error.
    EXPECT_NE(op->Error().find("bad layout"), std::string::npos);
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    EXPECT_EQ(SceneLoader::SceneCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));

    // An unregistered name fails at once, before any frame. The asynchronous call reports it
    // through the operation, the synchronous one by throwing.
    auto unknown = SceneLoader::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_TRUE(unknown->Failed());
    EXPECT_THROW(SceneLoader::LoadScene("Nowhere"), ArgumentException);
}

}  // namespace
