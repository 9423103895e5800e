/*
 * Exercises NotificationCenter alone, with no manager above it. Open starts a center on a schedule
 * file in the test's folder and registers the channel that sending requires; Record builds what is
 * sent. A restart is a Flush, the end of one center and a new one on the same file. Due entries
 * move from the schedule to the tray, either through the center's own thread or by a direct
 * DeliverDue, and listeners hear of it. The remaining tests cover schedule files that cannot be
 * read and what Stop leaves on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Notifications/NotificationCenter.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/LogCapture.h"

namespace NotificationsTests {
namespace {

using Platform::Notifications::DeliveredNotification;
using Platform::Notifications::DeviceNotification;
using Platform::Notifications::DeviceNotificationChannel;
using Platform::Notifications::NotificationCenter;

class NotificationCenterTests : public NotificationsFixture {
protected:
    std::filesystem::path File() const { return dir / NotificationCenter::ScheduleFileName; }
    // Sending to an unregistered channel throws, so the channel is set up here. Registering is
    // also a change that gets saved, so tests of what a file restores construct the center
    // directly instead.
    std::unique_ptr<NotificationCenter> Open() {
        auto center = std::make_unique<NotificationCenter>(File());
        DeviceNotificationChannel channel;
        channel.Id = "reminders";
        channel.Name = "Reminders";
        center->RegisterChannel(channel);
        return center;
    }
    static DeviceNotification Record(std::string title, std::chrono::system_clock::time_point fireTime) {
        DeviceNotification n;
        n.Title = std::move(title);
        // Built from the member, since the parameter has been moved from by now. Record("one",
        // ...) has the text "text of one".
        n.Text = "text of " + n.Title;
        n.FireTime = fireTime;
        return n;
    }
};

TEST_F(NotificationCenterTests, TheScheduleAndTheNextIdSurviveARestart) {
    auto center = Open();
    const auto first = center->SendNotification(Record("one", At(2026, 1, 16, 12, 0)), "reminders");
    const auto second = center->SendNotification(Record("two", At(2026, 1, 15, 18, 0)), "reminders");
    EXPECT_NE(first, second);
    center->Flush();
    center.reset();

    // Opened without registering anything, so the channel found below can only have come from the
    // file.
    auto reopened = std::make_unique<NotificationCenter>(File());
    auto scheduled = reopened->ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    // Kept in fire-time order.
    EXPECT_EQ(scheduled[0].Id, second);
    EXPECT_EQ(scheduled[0].Notification, Record("two", At(2026, 1, 15, 18, 0)));
    EXPECT_EQ(scheduled[1].Channel, "reminders");
    EXPECT_TRUE(reopened->GetChannel("reminders").has_value());
    // If the id counter started again after a restart, this id could match one of the two restored
    // entries and the two could no longer be told apart.
    const auto third = reopened->SendNotification(Record("three", At(2026, 1, 17, 12, 0)), "reminders");
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(NotificationCenterTests, ADueReminderIsShownOnTheDeviceThreadWithItsTitleAndTextInTheLog) {
    TestSupport::LogCapture log;
    auto center = Open();
    // Atomic because the listener runs on the center's thread while the test reads from this one.
    // The flag starts as true, so the later check fails if the listener never runs.
    std::atomic<int> calls{0};
    std::atomic<bool> onMainThread{true};
    center->AddReceivedListener([&](const DeliveredNotification& d) {
        // Stored before the counter goes up, so once the test sees a count of 1 the flag is
        // already set.
        onMainThread = Platform::MainThread::IsCurrent();
        if (d.Notification.Title == "Come back") ++calls;
    });
    const auto id = center->SendNotification(Record("Come back", At(2026, 1, 15, 9, 0, 30)), "reminders");

    Wait(20);
    // Real time for the delivery thread to go wrong in: 20 of the 30 seconds have passed, and an
    // early delivery would show up during this sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls.load(), 0) << "not due yet";

    // Now 35 seconds have passed, which is beyond the fire time.
    Wait(15);
    ASSERT_TRUE(FramesUntil([&] { return calls.load() == 1; }));
    EXPECT_FALSE(onMainThread.load());
    EXPECT_TRUE(log.Contains("Come back"));
    EXPECT_TRUE(log.Contains("text of Come back"));
    EXPECT_TRUE(center->ScheduledNotifications().empty());
    // The entry moves from the schedule to the tray and keeps the id that sending returned.
    ASSERT_EQ(center->DisplayedNotifications().size(), 1u);
    EXPECT_EQ(center->DisplayedNotifications()[0].Id, id);
}

TEST_F(NotificationCenterTests, ARemindersTimeThatPassedWhileTheGameWasClosedIsNotShown) {
    auto center = Open();
    center->SendNotification(Record("missed", At(2026, 1, 15, 10, 0)), "reminders");
    center->SendNotification(Record("later", At(2026, 1, 20, 10, 0)), "reminders");
    center->Flush();
    center.reset();

    // Set before the center is reopened, so the first entry is already overdue when the file is
    // read.
    SetLocalNow(At(2026, 1, 16, 9, 0));
    NotificationCenter reopened(File());
    std::atomic<int> calls{0};
    reopened.AddReceivedListener([&](const DeliveredNotification&) { ++calls; });
    // Nothing is left to deliver: the overdue entry was dropped on loading and not treated as due.
    EXPECT_EQ(reopened.DeliverDue(), 0u);
    ASSERT_EQ(reopened.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(reopened.ScheduledNotifications()[0].Notification.Title, "later");
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(NotificationCenterTests, CancellingAndOpeningFromTheTray) {
    auto center = Open();
    const auto a = center->SendNotification(Record("a", At(2026, 1, 15, 9, 0, 1)), "reminders");
    const auto b = center->SendNotification(Record("b", At(2026, 1, 15, 9, 0, 2)), "reminders");
    const auto c = center->SendNotification(Record("c", At(2026, 1, 16, 9, 0)), "reminders");
    // Cancelled before any time passes, so only two of the three entries can reach the tray.
    center->CancelScheduledNotification(c);
    Wait(5);
    center->DeliverDue();
    ASSERT_EQ(center->DisplayedNotifications().size(), 2u);
    // Being shown does not count as being opened; there is no intent until the player opens an
    // entry.
    EXPECT_FALSE(center->GetLastNotificationIntent().has_value());

    EXPECT_TRUE(center->OpenFromNotification(b));
    ASSERT_TRUE(center->GetLastNotificationIntent().has_value());
    EXPECT_EQ(center->GetLastNotificationIntent()->Notification.Title, "b");
    center->CancelDisplayedNotification(a);
    // Only the first entry was cancelled, so opening the second must have taken it out of the
    // tray.
    EXPECT_TRUE(center->DisplayedNotifications().empty());
    // An entry that has left the tray cannot be opened any more.
    EXPECT_FALSE(center->OpenFromNotification(a));

    center->SendNotificationWithExplicitId(Record("d", At(2026, 1, 17, 9, 0)), "reminders", 500);
    center->SendNotificationWithExplicitId(Record("e", At(2026, 1, 18, 9, 0)), "reminders", 500);
    ASSERT_EQ(center->ScheduledNotifications().size(), 1u) << "an explicit id replaces its record";
    EXPECT_EQ(center->ScheduledNotifications()[0].Notification.Title, "e");
    center->CancelAllScheduledNotifications();
    EXPECT_TRUE(center->ScheduledNotifications().empty());
    EXPECT_THROW(center->SendNotification(Record("x", At(2026, 1, 17, 9, 0)), "unknown"), Platform::ArgumentException);
}

TEST_F(NotificationCenterTests, AnUnreadableScheduleFileIsSetAsideNotOverwrittenAndStartsEmptyWithAWarning) {
    // A valid record left open at its end, so each case below can add its own id and fire time and
    // those are the only possible reason for refusal.
    const std::string record =
        R"({"channel":"c","title":"t","text":"x","data":"","number":-1,"smallIcon":"","largeIcon":"","layout":"",)"
        R"("showInForeground":true,)";
    // The last three cases are valid JSON with a number that does not fit: 4294967297 is 2^32 + 1
    // and would turn into 1 if cut to 32 bits, 9223372036854775807 is the largest signed 64-bit
    // value and overflows when scaled to a finer unit, and 1.5 is not whole.
    for (const std::string& content :
         {std::string("not json"), std::string(R"({"scheduled":[{"id":"x"}]})"), std::string("[1,2]"),
          R"({"scheduled":[)" + record + R"("id":4294967297,"fireTime":1}]})",
          R"({"scheduled":[)" + record + R"("id":1,"fireTime":9223372036854775807}]})",
          R"({"scheduled":[)" + record + R"("id":1,"fireTime":1.5}]})"}) {
        // A copy left from the round before could be mistaken for this round's.
        std::filesystem::remove(File().string() + ".corrupt");
        std::ofstream(File()) << content;
        TestSupport::LogCapture log;
        auto center = Open();  // registering a channel is a change to save
        EXPECT_TRUE(center->ScheduledNotifications().empty()) << content;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "device-notifications.json.corrupt")) << content;
        // Forces a save over the original path, after which the kept copy must still match the
        // damaged content byte for byte.
        center->Flush();
        std::ifstream kept(File().string() + ".corrupt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), content);
        EXPECT_TRUE(center->GetChannel("reminders"));
    }
    // Not a file at all: moved out of the way as it is, and a schedule saved in its place.
    for (auto make : {+[](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
                      +[](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }}) {
        // The path may hold a folder with content or a saved schedule from the round before;
        // remove_all deals with both.
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(File().string() + ".corrupt");
        make(File());
        TestSupport::LogCapture log;
        auto center = Open();
        center->Flush();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "device-notifications.json.corrupt"));
        // The entry keeps its kind because it is moved as it stands, not read and copied.
        EXPECT_TRUE(std::filesystem::is_directory(File().string() + ".corrupt") ||
                    std::filesystem::is_fifo(File().string() + ".corrupt"));
        // End the first center before another opens the same file; the channel found next must
        // then come from the saved schedule.
        center.reset();
        EXPECT_TRUE(NotificationCenter(File()).GetChannel("reminders"));
    }
}

TEST_F(NotificationCenterTests, StoppingWritesWhatChangedAndEndsTheDeliveryThread) {
    auto center = Open();
    // Still ahead on the test's clock, so the center opened at the end does not drop it as
    // overdue.
    center->SendNotification(Record("later", At(2026, 1, 15, 9, 30)), "reminders");
    center->Stop();
    center->Flush();  // returns: nothing is left to write
    // Stopping twice must be harmless, although the delivery thread has already ended.
    center->Stop();
    // No Flush came before the first Stop, so Stop itself has to save the entry this new center
    // reads.
    EXPECT_EQ(NotificationCenter(File()).ScheduledNotifications().size(), 1u);
}

}  // namespace
}  // namespace NotificationsTests
