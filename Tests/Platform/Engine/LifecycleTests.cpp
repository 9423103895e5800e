/*
 * Records the hooks that components receive and compares the exact sequence with the expected one.
 * Recorder writes a tagged line to a shared journal for each hook, and a test alternates between
 * an action or a frame and Take, which returns and empties the journal. Callbacks on Recorder let
 * a test create, destroy or throw from inside a hook. The later tests look at held references,
 * removal of components and the object tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Core/Application.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using namespace Platform;

// One journal serves all recorders, so the lines also show the order between different components.
// It outlives each test and has to be cleared in SetUp.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : _tag(std::move(tag)) {}
    Recorder(const Recorder&) = default;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;

protected:
    void Log(const char* hook) { Journal().push_back(_tag + "." + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        // The line is written before the callback runs, so an update that throws still appears in
        // the journal.
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Log(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool pause) override { Log(pause ? "Pause" : "Resume"); }

private:
    std::string _tag;
};

class LifecycleTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Journal().clear();
    }
    // Leaves the journal empty, so the next check sees only what happened since this call.
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInTheEngineOrderAcrossAFullLife) {
    auto object = GameObject::Create("Hero");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // Focus and pause reach the component during the calls themselves; no frame has run in
    // between.
    EXPECT_EQ(Take(), (Lines{"a.Unfocus", "a.Pause", "a.Resume", "a.Focus"}));
    object->Destroy();
    EXPECT_TRUE(object->IsAlive()) << "destruction waits for the end of the frame";
    Frame();
    // An object marked for destruction still gets its full last frame; OnDisable and OnDestroy
    // come after LateUpdate.
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(object->IsAlive());
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledComponentsStillAwake) {
    auto parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto child = GameObject::Create("Child", parent.get());
    auto c = child->AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(Take().empty());
    // Disabled before it was ever active. Activating the parent then gives it Awake alone, and
    // OnEnable and Start wait until it is enabled.
    c->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c.Awake"}));
    Frame();
    EXPECT_TRUE(Take().empty()) << "a disabled component neither starts nor updates";
    c->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Only the parent's flag changed: the child keeps its own active flag and is inactive through
    // the hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesFinishTheFrame) {
    auto spawner = GameObject::Create("Spawner");
    auto victim = GameObject::Create("Victim");
    auto s = spawner->AddComponent<Recorder>("s");
    victim->AddComponent<Recorder>("v");
    ObjectRef<GameObject> victimRef = victim;
    ObjectRef<GameObject> spawned;
    int updates = 0;
    s->onUpdate = [&](Recorder&) {
        // Acts in the first update only; otherwise the second frame would spawn another child and
        // call Destroy through a victim pointer that has been reset by then.
        if (++updates != 1) return;
        auto child = GameObject::Create("Spawned", spawner.get());
        child->AddComponent<Recorder>("n");
        spawned = child;
        victim->Destroy();
    };
    // Drops the Awake and OnEnable lines of the setup.
    Take();
    Frame();
    // The new component awakes inside s.Update, where it is added, but neither starts nor updates
    // in this frame. The victim, destroyed in that same update, still runs its Update and
    // LateUpdate.
    EXPECT_EQ(Take(), (Lines{"s.Start", "v.Start", "s.Update", "n.Awake", "n.OnEnable", "v.Update", "s.LateUpdate",
                             "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(victimRef.IsAlive());
    EXPECT_EQ(victimRef.Get(), nullptr);
    // The callback captured this variable by reference, so from here on it must return before
    // using it, which the update count ensures.
    victim.reset();
    Frame();
    EXPECT_EQ(Take(), (Lines{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
    ASSERT_TRUE(spawned.IsAlive());
    EXPECT_EQ(spawned->Path(), "Spawner/Spawned");
}

TEST_F(LifecycleTest, NoLateUpdateForAComponentAddedBeforeItsStart) {
    // A component added in LateUpdate is not started yet; it must not get a LateUpdate first.
    auto host = GameObject::Create("Host");
    Frame();
    host->AddComponent<Recorder>("x");
    Take();
    Frame();
    // Although added between frames, x gets Start ahead of both updates within the one following
    // frame.
    EXPECT_EQ(Take(), (Lines{"x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedWithTheObjectPathAndTheFrameGoesOn) {
    TestSupport::LogCapture log;
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Faulty", root.get());
    auto bad = child->AddComponent<Recorder>("bad");
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    auto after = GameObject::Create("After");
    after->AddComponent<Recorder>("ok");
    Take();
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of Root/Faulty failed: boom"));
    // The exception costs only the rest of that one hook: the next component updates as usual, and
    // the faulty one even gets its LateUpdate.
    EXPECT_EQ(Take(), (Lines{"bad.Start", "ok.Start", "bad.Update", "ok.Update", "bad.LateUpdate", "ok.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildrenAlongAtTheEndOfTheFrame) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C", parent.get());
    child->AddComponent<Recorder>("c");
    ObjectRef<Recorder> ref = child->GetComponent<Recorder>();
    Take();
    parent->Destroy();
    // A second request in the same frame must not lead to a second OnDestroy, hence the count of
    // exactly 1 below.
    parent->Destroy();
    Frame();
    auto lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "c.OnDestroy"), 1);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(GameObject::Find("P"), nullptr);
}

TEST_F(LifecycleTest, AComponentHeldPastItsObjectStillAnswersSafely) {
    // Declared outside the block so that the component outlives the test's pointers to its object
    // and to the parent.
    std::shared_ptr<Recorder> held;
    {
        auto parent = GameObject::Create("P");
        auto child = GameObject::Create("C", parent.get());
        held = child->AddComponent<Recorder>("c");
        // It throws after taking its own tree down at once: the failure is logged with its path.
        held->onUpdate = [](Recorder& r) {
            GameObject* root = r.GetGameObject().Parent();
            // Destroys the tree that contains the running component, without waiting for the end
            // of the frame. The error logged afterwards must still name P/C, although both objects
            // are already destroyed.
            root->DestroyImmediate();
            throw std::runtime_error("after");
        };
        auto other = parent->AddComponent<Recorder>("p");
        TestSupport::LogCapture log;
        Frame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of P/C failed: after"));
    }
    EXPECT_FALSE(held->IsAlive());
    EXPECT_FALSE(held->IsActiveAndEnabled());
    // The component still hands out its object after destruction, so that object can be asked and
    // answers that it is dead.
    EXPECT_FALSE(held->GetGameObject().IsAlive());
    EXPECT_EQ(held->GetGameObject().Parent(), nullptr) << "the parent was released";
    EXPECT_EQ(held->GetComponent<Recorder>(), nullptr);
    Frame();
}

TEST_F(LifecycleTest, AComponentRemovedFromItsObjectOutlivesTheObject) {
    std::shared_ptr<Recorder> removed;
    {
        auto o = GameObject::Create("O");
        removed = o->AddComponent<Recorder>("a");
        o->RemoveComponent(*removed);
        Frame();
        // The removal took effect in the frame before, so this destroys an object that no longer
        // lists the component. The component still knows the object's name afterwards.
        o->Destroy();
        Frame();
    }
    EXPECT_FALSE(removed->IsAlive());
    EXPECT_EQ(removed->Name(), "O");
}

TEST_F(LifecycleTest, RemovingAComponentDisablesAndDestroysOnlyIt) {
    auto o = GameObject::Create("O");
    auto a = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    Frame();
    Take();
    o->RemoveComponent(*a);
    Frame();
    // Removal is deferred like destruction: a still updates in this frame and is disabled and
    // destroyed at its end, while b gets no such hooks.
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(LifecycleTest, ParentingUnderADescendantIsRefused) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B", a.get());
    // Either call would close a loop in the tree. Both the child and the object itself are
    // refused, and the existing parent link stays as it was.
    EXPECT_THROW(a->SetParent(b.get()), ArgumentException);
    EXPECT_THROW(a->SetParent(a.get()), ArgumentException);
    EXPECT_EQ(b->Parent(), a.get());
}

TEST_F(LifecycleTest, SiblingOrderAndPathsFollowTheTree) {
    auto root = GameObject::Create("Root");
    auto first = GameObject::Create("First", root.get());
    auto second = GameObject::Create("Second", root.get());
    EXPECT_EQ(second->SiblingIndex(), 1);
    // Second moves from index 1 to 0 and thereby pushes First from 0 to 1.
    second->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), second.get());
    EXPECT_EQ(first->SiblingIndex(), 1);
    // Find takes a path from the root of the tree, while FindChild takes a name relative to the
    // object.
    EXPECT_EQ(GameObject::Find("Root/First"), first);
    EXPECT_EQ(root->FindChild("Second"), second.get());
    EXPECT_EQ(GameObject::Find("Root/Missing"), nullptr);
}

}  // namespace
