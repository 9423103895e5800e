/*
 * Runs queued actions on a host component and checks their order, their timing and what clearing
 * does to them. The fixture makes the host and builds actions from one frame-counting routine. A
 * routine that reaches its end adds its name and frame span to log, while the action's callback
 * adds the name to cleared. The tests post actions, step some frames and compare the two lists, so
 * a name missing from log means that its routine was cut short or did not run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Actions/ActionController.h"
#include "Engine/Scripts/Actions/ActionsThread.h"
#include "Engine/Scripts/Actions/IEnumeratorAction.h"
#include "Engine/Scripts/IKvApplication.h"
#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Routines/Routines.h"
#include "Tests/Support/FrameFixture.h"

using namespace Korvashane::Engine::Actions;

namespace {

class Host : public Platform::Component {};

struct Span {
    std::string name;
    std::int64_t start;
    std::int64_t end;
};

// The name is taken by value because the coroutine outlives the call and must own it, while log is
// a reference and has to outlive the routine. Three frames mean three yields, so a span that
// starts at frame 10 ends at 13.
Platform::Routines::Routine Steps(std::vector<Span>& log, std::string name, int frames) {
    const auto start = Platform::Time::FrameCount();
    for (int i = 0; i < frames; ++i)
        co_yield Platform::Routines::WaitForNextFrame{};
    log.push_back(Span{name, start, Platform::Time::FrameCount()});
}

class ActionsThreadTests : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        host = Platform::GameObject::Create("Host")->AddComponent<Host>();
        Frame();
    }
    std::shared_ptr<IEnumeratorAction> Action(const std::string& name, int frames,
                                              Platform::ObjectRef<Platform::Component> owner = nullptr) {
        // An omitted owner falls back on the host, and so does one that is already dead at this
        // call. A test about a lost owner therefore has to build its action first and destroy the
        // owner afterwards.
        if (!owner.IsAlive())
            owner = host.get();
        return IEnumeratorAction::Just(owner, Steps(log, name, frames),
                                       [this, name] { cleared.push_back(name); });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& span : log)
            names.push_back(span.name);
        return names;
    }

    std::shared_ptr<Host> host;
    std::vector<Span> log;
    std::vector<std::string> cleared;
};

TEST_F(ActionsThreadTests, PostedActionsRunInTurnEachStartingWhenThePreviousEnded) {
    ActionsThread thread(host.get());
    thread.Post(Action("a", 2));
    thread.Post(Action("b", 3));
    thread.Post(Action("c", 1));
    EXPECT_FALSE(thread.IsIdle());
    Frames(10);
    ASSERT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    // Equal frame numbers mean that no idle frame lies between two actions: if a starts at frame
    // 10 it ends at 12, b runs from 12 to 15 and c from 15 to 16.
    EXPECT_EQ(log[1].start, log[0].end);
    EXPECT_EQ(log[2].start, log[1].end);
    EXPECT_EQ(log[1].end - log[1].start, 3);
    EXPECT_TRUE(thread.IsIdle());
}

TEST_F(ActionsThreadTests, AnImmediateActionOvertakesTheWaitingOnesButNotTheRunningOne) {
    ActionsThread thread(host.get());
    thread.Post(Action("running", 2));
    thread.Post(Action("waiting", 1));
    thread.PostImmediate(Action("urgent", 1));
    Frames(8);
    EXPECT_EQ(Names(), (std::vector<std::string>{"running", "urgent", "waiting"}));
}

TEST_F(ActionsThreadTests, AnActionWhoseOwnerIsGoneRunsNothingAndTheNextOneStarts) {
    auto owner = Platform::GameObject::Create("Owner")->AddComponent<Host>();
    auto orphan = Action("orphan", 1, owner.get());
    owner->GetGameObject().Destroy();
    Frame();
    ActionsThread thread(host.get());
    thread.Post(orphan);
    thread.Post(Action("next", 1));
    Frames(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"next"}));
}

TEST_F(ActionsThreadTests, ClearingStopsTheRunningActionOrOnlyEmptiesTheQueueWhenTheHostIsGone) {
    ActionsThread thread(host.get());
    thread.Post(Action("first", 5));
    thread.Post(Action("second", 1));
    // One of five frames passes, so first is under way and second still waits. Clearing calls back
    // for first alone, and the eight frames after it would have been enough for both to finish.
    Frame();
    thread.Clear();
    Frames(8);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cleared, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(thread.IsIdle());

    thread.Post(Action("third", 5));
    thread.Post(Action("fourth", 1));
    host->GetGameObject().Destroy();
    Frame();
    thread.Clear();
    EXPECT_EQ(cleared, (std::vector<std::string>{"first"})) << "the active action is left alone";
    Frames(8);
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionsThreadTests, AnActionCutOffByDisablingTheHostDoesNotHoldTheQueue) {
    ActionsThread thread(host.get());
    thread.Post(Action("cut", 5));
    Frames(2);
    // The action is two frames into its five. Disabling the host stops it before it can log, and
    // next can start only if the queue gives up the unfinished action instead of waiting for its
    // end.
    host->GetGameObject().SetActive(false);
    Frames(2);
    host->GetGameObject().SetActive(true);
    thread.Post(Action("next", 1));
    Frames(4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"next"}));
    EXPECT_EQ(cleared, (std::vector<std::string>{"cut"})) << "the cut action is cleared once";
    EXPECT_TRUE(thread.IsIdle());
}

class QuietApp : public Korvashane::Engine::IKvApplication {
public:
    void OnCreate() override {}
    void OnDestroy() override {}
};

// Runs one child and posts a delayed call on the application host.
class Sequence : public ActionController {
public:
    Sequence(std::shared_ptr<IAction> child, int& calls) : _child(std::move(child)), _calls(calls) {}
    Platform::Routines::Routine Execute() override {
        PostDelay(0.5f, [this] { ++_calls; });
        co_yield ExecuteChild(_child);
    }

private:
    std::shared_ptr<IAction> _child;
    int& _calls;
};

TEST_F(ActionsThreadTests, AControllerClearsItsRoutinesAndChildrenTogether) {
    Korvashane::Engine::KvApplication::Initialize<QuietApp>();
    int calls = 0;
    auto sequence = std::make_shared<Sequence>(Action("child", 20), calls);
    ActionsThread thread(host.get());
    thread.Post(sequence);
    // Three frames leave both the child of 20 frames and the half-second delay unfinished, so the
    // clear has to stop the two of them. The second half shows that 60 frames are enough for such
    // a call to come through.
    Frames(3);
    sequence->Clear();
    Frames(60);
    EXPECT_EQ(calls, 0) << "the posted call was stopped with the controller";
    EXPECT_EQ(cleared, (std::vector<std::string>{"child"}));

    auto finished = std::make_shared<Sequence>(Action("quick", 1), calls);
    ActionsThread other(host.get());
    thread.Clear();
    other.Post(finished);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

}  // namespace
