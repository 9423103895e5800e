/*
 * Drives a coroutine that counts frames and checks when its owner's state ends it. Count is
 * started through the component's own ComponentRoutines, and the RoutineStop value given at
 * construction decides whether disabling the owner is enough or only destruction stops it.
 */
#include <gtest/gtest.h>

#include "Platform/Core/GameObject.h"
#include "Platform/UI/ComponentRoutines.h"
#include "Tests/Support/FrameFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Routines;
using namespace Platform::UI;

class Ticker : public Component {
public:
    explicit Ticker(RoutineStop stop = RoutineStop::WhenInactive) : routines(stop) {}
    ComponentRoutines routines;
    int ticks = 0;

    Routine Count() {
        for (;;) {
            ++ticks;
            co_yield WaitForNextFrame{};
        }
    }
};

class ComponentRoutinesTest : public TestSupport::FrameFixture {};

TEST_F(ComponentRoutinesTest, RoutinesStopWhenTheirComponentIsDisabledOrDestroyed) {
    auto o = GameObject::Create("O");
    auto t = o->AddComponent<Ticker>();
    auto handle = t->routines.Start(*t, t->Count());
    // Start runs the body up to its first co_yield before returning, so one tick exists before any
    // frame; two frames then make 3.
    EXPECT_EQ(t->ticks, 1);
    Frames(2);
    EXPECT_EQ(t->ticks, 3);
    o->SetActive(false);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(t->ticks, 3);

    o->SetActive(true);
    auto second = t->routines.Start(*t, t->Count());
    o->Destroy();
    Frames(2);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(ComponentRoutinesTest, AnOwnerThatOnlyStopsOnDestructionKeepsRunningWhileDisabled) {
    auto o = GameObject::Create("O");
    auto t = o->AddComponent<Ticker>(RoutineStop::WhenDestroyed);
    auto handle = t->routines.Start(*t, t->Count());
    t->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    // One tick at the start plus one for each of two frames spent disabled gives 3.
    EXPECT_EQ(t->ticks, 3);
    o->Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
