#pragma once
// A test on the fake clock: frames are stepped by hand with fixed deltas, real time
// moves only when the test says so, and the loop starts from frame zero.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Core/Loop.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Core/Time.h"

namespace TestSupport {

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::MainThread::BindToCurrentThread();
        clock = Platform::Time::UseManualClock();
        Platform::Time::SetUtcOffsetSeconds(0);
        Platform::Loop::Reset();
    }
    void TearDown() override {
        Platform::Loop::Reset();
        Platform::Time::SetTimeScale(1);
    }

    void Frame(double seconds = 1.0 / 60) { Platform::Loop::Step(seconds); }
    void Frames(int count, double seconds = 1.0 / 60) { Platform::Loop::StepFrames(count, seconds); }
    // Real time passes with no frame.
    void Wait(double seconds) { clock->Advance(seconds); }

    std::shared_ptr<Platform::ManualClock> clock;
};

}  // namespace TestSupport
