/*
 * Checks the play reminders the game schedules on the device: their times, texts, channel and
 * look, and the service's life cycle. Most tests go through Scheduled, which does what a run of
 * the game does, and then read the result in two places: the manager's pending list and the
 * simulated Android device behind it. Times depend on the fixture's local clock, so a test that
 * needs a certain hour sets it before scheduling. The service is a single shared instance and is
 * reset around each test.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/GameNotificationsManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/BuildSettings.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/App/Notifications/LocalNotificationsServiceFactory.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/LogCapture.h"

namespace AppTests {
namespace {

using namespace Korvashane::Tessaline::App::Notifications;
using Korvashane::Core::Notifications::GameNotificationsManager;
using Korvashane::Core::Notifications::Android::AndroidGameNotification;
using Korvashane::Core::Notifications::Android::AndroidNotificationsPlatform;
using Korvashane::Engine::Logging::KVLog;
using Korvashane::Tessaline::App::BuildSettings;
using TimePoint = std::chrono::system_clock::time_point;

class LocalNotificationsServiceTests : public NotificationsTests::NotificationsFixture {
protected:
    void SetUp() override {
        NotificationsFixture::SetUp();
        // Default settings keep the channel's name independent of the environment and of any
        // settings file.
        BuildSettings::SetCurrent(BuildSettings{});
        LocalNotificationsService::ResetInstance();
        KVLog::SetLoggerActive(true);
    }
    void TearDown() override {
        LocalNotificationsService::ResetInstance();
        BuildSettings::SetCurrent(std::nullopt);
        NotificationsFixture::TearDown();
    }
    // What the game presenter does once per run.
    LocalNotificationsService& Scheduled(bool fastMode) {
        // The order matters: scheduling is refused before Initialize, and ClearAll has to remove
        // an earlier run's series before the new one is added.
        LocalNotificationsServiceFactory::Create();
        auto& service = *LocalNotificationsService::Instance();
        service.Initialize();
        service.ClearAll();
        service.ScheduleLocalNotifications(fastMode);
        return service;
    }
    // Expects every entry to have a delivery time, as scheduled reminders do; the optional is
    // dereferenced unchecked.
    static std::vector<TimePoint> Times(const std::vector<std::shared_ptr<Korvashane::Core::Notifications::PendingNotification>>& list) {
        std::vector<TimePoint> times;
        for (const auto& p : list) times.push_back(*p->Notification->DeliveryTime());
        return times;
    }
    // The cast is unchecked, so this needs a manager that already exists and runs on the Android
    // platform; call it after the service is initialized.
    Platform::Notifications::NotificationCenter& Device() {
        return *std::static_pointer_cast<AndroidNotificationsPlatform>(GameNotificationsManager::Instance()->GetPlatform())
                    ->Device();
    }
};

struct ScheduleCase {
    const char* name;
    int hour, minute;
    // Index of each reminder scheduled, in order, and its local fire time.
    std::vector<std::pair<std::size_t, TimePoint>> expected;
};

TEST_F(LocalNotificationsServiceTests, TheElevenRemindersKeepClearOfTheQuietHours) {
    auto on = [](unsigned month, unsigned day, int hour, int minute) { return At(2026, month, day, hour, minute); };
    // Not in date order: reminder 2 falls on the 17th and reminder 3 on the 16th. The pending list
    // follows the reminder's index, not its time.
    const std::vector<unsigned> laterDays{17, 16, 19, 21, 24, 27, 30};  // reminders 2 to 8 in January
    // The hour and minute are those the later reminders end up with, after any move. The first two
    // differ from case to case and are passed in, or left out when they are dropped.
    auto series = [&](int hour, int minute, std::vector<std::pair<std::size_t, TimePoint>> first) {
        for (std::size_t d = 2; d <= 8; ++d) first.emplace_back(d, on(1, laterDays[d - 2], hour, minute));
        first.emplace_back(9, on(2, 2, hour, minute));
        first.emplace_back(10, on(2, 5, hour, minute));
        return first;
    };
    // Reminder 0 comes 3 hours after the start and reminder 1 comes 12 hours after; either is
    // dropped if it lands in the quiet hours. The later ones keep the time of day of the start, or
    // move to 18:58 on their day if that is quiet. From 14:00, reminder 0 fires at 17:00, reminder
    // 1 would fire at 02:00 and is dropped, and the rest stay at 14:00. From 23:15, reminder 0
    // would fire at 02:15 and is dropped, reminder 1 fires at 11:15 the next day, and the rest
    // move to 18:58.
    const std::vector<ScheduleCase> cases{
        {"at 09:00", 9, 0, series(18, 58, {{0, on(1, 15, 12, 0)}, {1, on(1, 15, 21, 0)}})},
        {"at 20:30", 20, 30, series(20, 30, {})},
        {"at 14:00", 14, 0, series(14, 0, {{0, on(1, 15, 17, 0)}})},
        {"at 23:15", 23, 15, series(18, 58, {{1, on(1, 16, 11, 15)}})},
        // Hours 10 and 22 are quiet: reminder 1 (22:30) is dropped and the later ones, at 10:30,
        // are moved to the evening.
        {"at 10:30", 10, 30, series(18, 58, {{0, on(1, 15, 13, 30)}})},
        // Reminder 0 would fire at 22:00 sharp.
        {"at 19:00", 19, 0, series(19, 0, {})},
    };
    const auto messages = LocalNotificationsServiceFactory::Messages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalNow(At(2026, 1, 15, c.hour, c.minute));
        auto& service = Scheduled(false);
        const auto& pending = GameNotificationsManager::Instance()->PendingNotifications();
        // Must stop the test on a mismatch, because the loop indexes both lists with i.
        ASSERT_EQ(pending.size(), c.expected.size());
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const auto& [d, time] = c.expected[i];
            const auto& n = *pending[i]->Notification;
            EXPECT_EQ(*n.DeliveryTime(), time) << "reminder " << d;
            // Eleven reminders share ten texts, so reminder 10 takes text 10 % 10 = 0. The text
            // goes by the reminder's index d and not by its place i: from 14:00 the second pending
            // entry is reminder 2.
            EXPECT_EQ(n.Title(), messages[d % 10].Title) << "reminder " << d;
            EXPECT_EQ(n.Body(), messages[d % 10].Message) << "reminder " << d;
            EXPECT_EQ(n.Group(), service.NotificationsChannelId());
            EXPECT_TRUE(n.Scheduled());
        }
        // The device keeps its notifications when the service is reset. Without the clearing, the
        // second case would find 11 + 9 = 20 here.
        EXPECT_EQ(Device().ScheduledNotifications().size(), c.expected.size()) << "the earlier series is cancelled";
        // The next case is a new run.
        LocalNotificationsService::ResetInstance();
    }
}

TEST_F(LocalNotificationsServiceTests, AMovedReminderIsLoggedInTheInvariantDateForm) {
    TestSupport::LogCapture log;
    // Relies on the fixture's own start time being a quiet one; otherwise nothing would be moved
    // or logged.
    Scheduled(false);
    EXPECT_TRUE(log.Contains("NotificationsManager: notification time moved to 01/17/2026 18:58:00"));
}

TEST_F(LocalNotificationsServiceTests, FastModeFiresTheWholeSeriesWithinSevenMinutes) {
    // Ten minutes before midnight is well inside the quiet hours, yet all eleven are expected:
    // fast mode neither drops nor moves a reminder.
    SetLocalNow(At(2026, 1, 15, 23, 50));
    Scheduled(true);
    const auto times = Times(GameNotificationsManager::Instance()->PendingNotifications());
    ASSERT_EQ(times.size(), 11u);
    const auto now = At(2026, 1, 15, 23, 50);
    EXPECT_EQ(times[0], now + std::chrono::seconds(30));
    EXPECT_EQ(times[1], times[0]);
    // Reminder 3 comes before reminder 2 here as well, as in the normal series.
    EXPECT_EQ(times[3], now + std::chrono::seconds(40));
    EXPECT_EQ(times[2], now + std::chrono::seconds(50));
    EXPECT_EQ(times[10], now + std::chrono::minutes(7));
}

TEST_F(LocalNotificationsServiceTests, ADueReminderIsDeliveredWhileTheGameRuns) {
    TestSupport::LogCapture log;
    Scheduled(true);
    std::vector<std::string> delivered;
    GameNotificationsManager::Instance()->LocalNotificationDelivered().Connect(
        [&](const std::shared_ptr<Korvashane::Core::Notifications::PendingNotification>& p) {
            delivered.push_back(p->Notification->Body());
        });
    // Reminders 0 and 1 are both due at 30 seconds and the next at 40, so 31 seconds makes exactly
    // two due and leaves 11 - 2 = 9 pending.
    Wait(31);
    ASSERT_TRUE(FramesUntil([&] { return delivered.size() == 2; }));
    EXPECT_TRUE(log.Contains("Notification: Tessaline | \u2728 Relax and have fun!"));
    EXPECT_EQ(GameNotificationsManager::Instance()->PendingNotifications().size(), 9u);
}

TEST_F(LocalNotificationsServiceTests, TheChannelIsThePackagesWithTheGamesLookAndTheTexts) {
    auto settings = BuildSettings{};
    settings.PackageIdentifier = "org.example.sorting";
    // Has to come before scheduling, as the channel's id is built from the package identifier with
    // ".notifications" added.
    BuildSettings::SetCurrent(settings);
    Scheduled(false);
    auto channel = Device().GetChannel("org.example.sorting.notifications");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->Name, "Play Reminder");
    EXPECT_EQ(channel->Description, "Sometimes it reminds you to play the game");
    EXPECT_EQ(channel->ChannelImportance, Platform::Notifications::Importance::High);
    EXPECT_TRUE(channel->CanShowBadge);
    EXPECT_TRUE(channel->EnableLights);
    EXPECT_FALSE(channel->EnableVibration);

    // The icons and the layout are read from the Android record inside the notification, hence the
    // cast down from the general type.
    const auto& record = std::static_pointer_cast<AndroidGameNotification>(
                             GameNotificationsManager::Instance()->PendingNotifications()[0]->Notification)
                             ->InternalNotification();
    EXPECT_EQ(record.SmallIcon, "ic_notification_app_small");
    EXPECT_EQ(record.LargeIcon, "ic_notification_app_large");
    EXPECT_EQ(record.CustomLayout, "notification_item");

    const auto messages = LocalNotificationsServiceFactory::Messages();
    // The count matters beyond this test: the schedule test picks texts with d % 10.
    ASSERT_EQ(messages.size(), 10u);
    EXPECT_EQ(messages[1].Message, "\xE2\x9C\xA8 Play ME to make your day easier \xF0\x9F\x8E\x8A\xF0\x9F\x8E\x8A\xF0\x9F\x8E\x8A");
    EXPECT_EQ(messages[5].Message, "We miss you! \xE2\x9D\xA4\xEF\xB8\x8F\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x9D\xA4\xEF\xB8\x8F");
    // A hex escape runs on for as long as hex digits follow. Here the "v" ends it, but a letter
    // from a to f or a digit would be swallowed.
    EXPECT_EQ(messages[7].Message, "You\xE2\x80\x99ve got \xF0\x9F\x8E\x81 to collect now!");
    EXPECT_EQ(messages[2].Message, messages[9].Message);
}

TEST_F(LocalNotificationsServiceTests, SchedulingBeforeInitializeFailsAndASecondInitializeOnlyWarns) {
    LocalNotificationsServiceFactory::Create();
    auto service = LocalNotificationsService::Instance();
    // A second Create keeps the existing instance, so whoever already holds it is not left with a
    // stale one.
    LocalNotificationsServiceFactory::Create();
    EXPECT_EQ(service, LocalNotificationsService::Instance());
    try {
        service->ScheduleLocalNotifications(false);
        // Reached only if the call did not throw; without it a missing refusal would pass
        // unnoticed.
        ADD_FAILURE() << "not refused";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "local notification service is not initialized!");
    }
    service->Initialize();
    // Opened after the first Initialize, so the warning can only come from the second.
    TestSupport::LogCapture log;
    service->Initialize();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Local notification service already initialized!"));

    // Also shows that the repeated Initialize left the service usable.
    service->ScheduleLocalNotifications(false);
    service->Stop();
    EXPECT_TRUE(GameNotificationsManager::Instance()->PendingNotifications().empty());
    EXPECT_TRUE(Device().ScheduledNotifications().empty());
    // The default of 7 tells a stored 0 from a missing key: Stop has to write the flag, not just
    // leave it unset.
    EXPECT_EQ(Platform::Storage::PreferenceStore::Instance().GetInt(NotificationsSharedPreferences::IsLocalNotificationsScheduledKey, 7), 0);
}

}  // namespace
}  // namespace AppTests
