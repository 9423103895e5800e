#pragma once
// A test of the device's notifications on the fake clock: a fresh data folder (the device's
// schedule, the pending list and the preferences live there) and the local clock at a given
// date and time (the fixture pins the UTC offset to 0, so local time is the clock's time).
#include <chrono>
#include <functional>
#include <thread>

#include "Platform/Core/Application.h"
#include "Platform/Core/Loop.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Tests/Support/FrameFixture.h"
#include "Tests/Support/TempDir.h"

namespace NotificationsTests {

class NotificationsFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Platform::Storage::DataFolder::SetPath(dir.Path());
        Platform::Storage::PreferenceStore::ResetInstance();
        SetLocalNow(At(2026, 1, 15, 9, 0));
    }
    void TearDown() override {
        Platform::Application::SetFocused(true);
        // Drops the scene objects and the device service before their folder goes.
        Platform::Loop::Reset();
        Platform::Storage::PreferenceStore::ResetInstance();
        Platform::Storage::DataFolder::SetPath({});
        FrameFixture::TearDown();
    }

    static std::chrono::system_clock::time_point At(int year, unsigned month, unsigned day, int hour, int minute,
                                                    int second = 0) {
        using namespace std::chrono;
        return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
    }
    void SetLocalNow(std::chrono::system_clock::time_point t) { clock->SetUtcNow(t); }

    // Steps frames until the condition holds, for at most a minute of real time: the device's
    // own thread delivers on its own schedule, slowly on a busy machine.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    TestSupport::TempDir dir;
};

}  // namespace NotificationsTests
