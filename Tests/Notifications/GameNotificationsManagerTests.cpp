/*
 * Drives GameNotificationsManager and the Android platform beneath it while the test controls the
 * clock, the frames and the application's focus. Schedule sends a notification through the
 * manager, Device shows what the device then holds, and StoredList decodes the file the manager
 * writes. Losing focus saves the pending list, and gaining it reads back the entries that are
 * still ahead. Deliveries come from a device thread and reach listeners in a later frame on the
 * main thread. The order of focus changes, clock moves and frames is therefore what most of these
 * tests are about.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/DefaultSerializer.h"
#include "Notifications/GameNotificationsManager.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Storage/Files.h"
#include "Tests/Notifications/NotificationsFixture.h"

namespace NotificationsTests {
namespace {

using namespace Korvashane::Core::Notifications;
using Android::AndroidGameNotification;
using Android::AndroidNotificationsPlatform;

// The first test checks how these values arrive on the device: the Popup style as High importance,
// the single false flag as vibration turned off. The id doubles as the group a new notification
// gets by default.
GameNotificationChannel Channel() {
    return GameNotificationChannel("com.example.notifications", "Play Reminder", "Reminds",
                                   GameNotificationChannel::NotificationStyle::Popup, true, true, false, true,
                                   GameNotificationChannel::PrivacyMode::Public, std::nullopt);
}

class GameNotificationsManagerTests : public NotificationsFixture {
protected:
    // A second Initialize throws, so the guard lets a test call this again, also after a restart,
    // when the new instance needs its own Initialize. Tests of the uninitialized state or of
    // another mode get their manager elsewhere.
    std::shared_ptr<GameNotificationsManager> Manager() {
        auto manager = GameNotificationsManager::Instance();
        if (!manager->Initialized()) manager->Initialize({Channel()});
        return manager;
    }
    // Sets no badge number, which lets the tests tell badges added by the manager from ones given
    // by the caller. The result is the manager's own pending entry, so later changes to its
    // scheduled state or badge can be seen through it.
    std::shared_ptr<PendingNotification> Schedule(GameNotificationsManager& manager, std::string title,
                                                  std::chrono::system_clock::time_point at) {
        auto n = manager.CreateNotification();
        n->SetTitle(std::move(title));
        n->SetBody("body");
        n->SetDeliveryTime(at);
        return manager.ScheduleNotification(n);
    }
    // The unchecked cast holds because these tests run on the Android platform. The reference owns
    // nothing, so fetch it again after a restart instead of keeping it across one.
    Platform::Notifications::NotificationCenter& Device(GameNotificationsManager& manager) {
        return *std::static_pointer_cast<AndroidNotificationsPlatform>(manager.GetPlatform())->Device();
    }
    // No value means that the file is missing, while an empty vector means that a list was written
    // with nothing in it. The focus tests rely on that difference.
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> StoredList(GameNotificationsManager& manager) {
        auto bytes = Platform::Storage::ReadFileBytes(dir / GameNotificationsManager::DefaultFilename);
        if (!bytes) return std::nullopt;
        return DefaultSerializer::Decode(*bytes, *manager.GetPlatform());
    }
};

TEST_F(GameNotificationsManagerTests, EveryOperationBeforeInitializeIsRefusedAndSoIsASecondInitialize) {
    auto manager = GameNotificationsManager::Instance();
    EXPECT_EQ(manager, GameNotificationsManager::Instance());
    EXPECT_EQ(manager->GetGameObject().Name(), "GameNotificationsManager");
    const std::vector<std::function<void()>> operations{
        [&] { manager->CreateNotification(); },
        [&] { manager->ScheduleNotification(nullptr); },
        [&] { manager->CancelNotification(1); },
        [&] { manager->CancelAllNotifications(); },
        [&] { manager->DismissNotification(1); },
        [&] { manager->DismissAllNotifications(); },
        [&] { manager->GetLastNotification(); },
    };
    // Only InvalidOperationException is caught, and any other type fails the test. Scheduling null
    // must therefore report the missing Initialize before it complains about the argument.
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Must call Initialize() first.");
        }
    }
    manager->Initialize({Channel()});
    try {
        manager->Initialize({Channel()});
        ADD_FAILURE() << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "NotificationsManager already initialized.");
    }
    EXPECT_TRUE(Device(*manager).HasPermission());
    auto channel = Device(*manager).GetChannel("com.example.notifications");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->ChannelImportance, Platform::Notifications::Importance::High);
    EXPECT_TRUE(channel->CanBypassDnd);
    EXPECT_FALSE(channel->EnableVibration);
    EXPECT_EQ(channel->Visibility, Platform::Notifications::LockScreenVisibility::Public);
}

TEST_F(GameNotificationsManagerTests, APlatformNotificationTakesTheDeviceIdAndTheDefaultChannel) {
    auto manager = Manager();
    auto& platform = *manager->GetPlatform();
    auto n = platform.CreateNotification();
    EXPECT_EQ(n->Group(), "com.example.notifications");
    // The setter accepts a subtitle but drops it, so the getter still has no value.
    n->SetSubtitle("ignored");
    EXPECT_FALSE(n->Subtitle().has_value());
    // An absent badge is kept as -1 in the device record and turned back into no value when read.
    n->SetBadgeNumber(std::nullopt);
    EXPECT_EQ(std::static_pointer_cast<AndroidGameNotification>(n)->InternalNotification().Number, -1);
    EXPECT_FALSE(n->BadgeNumber().has_value());
    EXPECT_THROW(n->SetDeliveryTime(std::nullopt), Platform::ArgumentNullException);
    n->SetDeliveryTime(At(2026, 1, 16, 12, 0));

    platform.ScheduleNotification(n);
    // Scheduling writes the id back into the notification, and the device's record must carry the
    // same one.
    ASSERT_TRUE(n->Id().has_value());
    EXPECT_TRUE(n->Scheduled());
    ASSERT_EQ(Device(*manager).ScheduledNotifications().size(), 1u);
    EXPECT_EQ(Device(*manager).ScheduledNotifications()[0].Id, *n->Id());

    EXPECT_THROW(platform.ScheduleNotification(nullptr), Platform::ArgumentNullException);
    // A complete but foreign implementation of the interface. The pointer is not null, so only a
    // check of the concrete type can refuse it. The answers are empty because the refusal must not
    // depend on them.
    class Other : public IGameNotification {
    public:
        std::optional<std::int32_t> Id() const override { return {}; }
        void SetId(std::optional<std::int32_t>) override {}
        std::string Title() const override { return {}; }
        void SetTitle(std::string) override {}
        std::string Body() const override { return {}; }
        void SetBody(std::string) override {}
        std::optional<std::string> Subtitle() const override { return {}; }
        void SetSubtitle(std::optional<std::string>) override {}
        std::string Data() const override { return {}; }
        void SetData(std::string) override {}
        std::string Group() const override { return {}; }
        void SetGroup(std::string) override {}
        std::optional<std::int32_t> BadgeNumber() const override { return {}; }
        void SetBadgeNumber(std::optional<std::int32_t>) override {}
        std::optional<LocalDateTime> DeliveryTime() const override { return {}; }
        void SetDeliveryTime(std::optional<LocalDateTime>) override {}
        bool Scheduled() const override { return false; }
        void SetSmallIcon(std::string) override {}
        void SetLargeIcon(std::string) override {}
        void SetLayoutResId(std::string) override {}
    };
    try {
        platform.ScheduleNotification(std::make_shared<Other>());
        ADD_FAILURE() << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
}

TEST_F(GameNotificationsManagerTests, ThePendingListIsWrittenOnFocusLossAndReadBackOnFocusGain) {
    auto manager = Manager();
    std::vector<std::int32_t> ids;
    // One entry a day, from 16 to 26 January at 18:58. The ids are kept in scheduling order, so
    // the stored list can be compared by position.
    for (int i = 0; i < 11; ++i) ids.push_back(*Schedule(*manager, "r" + std::to_string(i), At(2026, 1, 16 + i, 18, 58))
                                                    ->Notification->Id());
    Platform::Application::SetFocused(false);

    auto stored = StoredList(*manager);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ((*stored)[i]->Id(), ids[i]);
        EXPECT_FALSE((*stored)[i]->BadgeNumber().has_value());
        EXPECT_EQ((*stored)[i]->DeliveryTime(), At(2026, 1, 16 + i, 18, 58));
    }
    // The file name is spelled out here, unlike in StoredList, so this line also pins the value of
    // DefaultFilename.
    EXPECT_EQ((*Platform::Storage::ReadFileBytes(dir / "kv-notifications.bin"))[0], 1);

    // Back in the foreground two days later: the tray is emptied, the future entries return
    // unscheduled, and those are not written again.
    Device(*manager).SendNotification({}, "com.example.notifications");
    // Gives the tray something to lose; if nothing had been displayed, the check that it is empty
    // after the focus gain would prove nothing.
    Device(*manager).DeliverDue();
    // By 20:00 on the 17th the entries of the 16th and 17th have passed, so 9 of the 11 return and
    // the first of them is ids[2].
    SetLocalNow(At(2026, 1, 17, 20, 0));
    Platform::Application::SetFocused(true);
    EXPECT_TRUE(Device(*manager).DisplayedNotifications().empty());
    ASSERT_EQ(manager->PendingNotifications().size(), 9u);
    EXPECT_EQ(manager->PendingNotifications()[0]->Notification->Id(), ids[2]);
    EXPECT_FALSE(manager->PendingNotifications()[0]->Notification->Scheduled());
    // The entries read back are not scheduled, so this second focus loss writes a list that exists
    // but is empty.
    Platform::Application::SetFocused(false);
    ASSERT_TRUE(StoredList(*manager).has_value());
    EXPECT_TRUE(StoredList(*manager)->empty());
}

TEST_F(GameNotificationsManagerTests, ThePendingListOfOneRunIsKnownInTheNext) {
    {
        auto manager = Manager();
        Schedule(*manager, "tomorrow", At(2026, 1, 16, 12, 0));
        Schedule(*manager, "soon", At(2026, 1, 15, 9, 30));
        Platform::Application::SetFocused(false);
        // Reading the list back marks its entries as unscheduled, so the next focus loss writes
        // none of them and the next run starts with an empty list.
        Platform::Application::SetFocused(true);
        // The device keeps its schedule apart from the manager's list, and it has to be on disk
        // before the objects go.
        Device(*manager).Flush();
        Platform::Application::SetFocused(false);
    }
    // A new run: every object and the device service are gone.
    Platform::Application::SetFocused(true);
    Platform::Loop::Reset();
    // The clock moves only once the old device service is gone; otherwise that service could
    // deliver the 9:30 entry itself, and the new run would have nothing overdue to drop.
    SetLocalNow(At(2026, 1, 15, 10, 0));

    auto manager = Manager();
    ASSERT_EQ(manager->PendingNotifications().size(), 0u) << "the second focus loss wrote only scheduled entries";
    // The device kept its schedule, minus what fell due while the game was closed.
    ASSERT_EQ(Device(*manager).ScheduledNotifications().size(), 1u);
    EXPECT_EQ(Device(*manager).ScheduledNotifications()[0].Notification.Title, "tomorrow");
}

TEST_F(GameNotificationsManagerTests, ASavedListIsReadBackAfterARestart) {
    {
        auto manager = Manager();
        Schedule(*manager, "tomorrow", At(2026, 1, 16, 12, 0));
        Schedule(*manager, "soon", At(2026, 1, 15, 9, 30));
        // The only focus loss in this run, unlike in the test above, so the file still lists both
        // entries as they were scheduled.
        Platform::Application::SetFocused(false);
        Device(*manager).Flush();
    }
    Platform::Application::SetFocused(true);
    Platform::Loop::Reset();
    SetLocalNow(At(2026, 1, 15, 10, 0));

    auto manager = Manager();
    // At 10:00 the 9:30 entry has passed and is left out, so only the one for the next day
    // returns.
    ASSERT_EQ(manager->PendingNotifications().size(), 1u);
    EXPECT_EQ(manager->PendingNotifications()[0]->Notification->Title(), "tomorrow");
    EXPECT_FALSE(manager->PendingNotifications()[0]->Notification->Scheduled());
}

TEST_F(GameNotificationsManagerTests, ADeliveryFromTheDeviceThreadIsHandledOnTheMainThread) {
    auto manager = Manager();
    auto pending = Schedule(*manager, "due", At(2026, 1, 15, 9, 0, 10));
    Schedule(*manager, "later", At(2026, 1, 20, 9, 0));
    // No lock guards this vector: the listener is expected to run on the main thread, the same one
    // that reads it.
    std::vector<bool> deliveredOnMain;
    manager->LocalNotificationDelivered().Connect([&](const std::shared_ptr<PendingNotification>& p) {
        EXPECT_EQ(p, pending);
        deliveredOnMain.push_back(Platform::MainThread::IsCurrent());
    });

    // Passes the 9:00:10 delivery time, while the other entry stays days away.
    Wait(11);
    std::thread device([&] { Device(*manager).DeliverDue(); });
    device.join();
    // Whichever device thread delivered it, nothing reached the manager outside the main thread.
    EXPECT_TRUE(deliveredOnMain.empty());
    // The delivery waits until the main thread runs frames, which is why nothing had arrived right
    // after the join.
    ASSERT_TRUE(FramesUntil([&] { return !deliveredOnMain.empty(); }));
    EXPECT_EQ(deliveredOnMain, std::vector<bool>{true});
    // The delivered entry has left the pending list, and the one still ahead stays.
    ASSERT_EQ(manager->PendingNotifications().size(), 1u);
    EXPECT_EQ(manager->PendingNotifications()[0]->Notification->Title(), "later");
}

TEST_F(GameNotificationsManagerTests, ADeliveryWhileInTheBackgroundIsNotMatched) {
    auto manager = Manager();
    Schedule(*manager, "due", At(2026, 1, 15, 9, 0, 10));
    int delivered = 0;
    manager->LocalNotificationDelivered().Connect([&](const std::shared_ptr<PendingNotification>&) { ++delivered; });
    Platform::Application::SetFocused(false);
    Wait(11);
    // Wait until the device has really shown the notification, then run a few more frames. Without
    // both steps, a count of zero could just mean that the delivery had not got through yet.
    ASSERT_TRUE(FramesUntil([&] { return !Device(*manager).DisplayedNotifications().empty(); }));
    Frames(3);
    EXPECT_EQ(delivered, 0);
    // With no match made, the entry stays in the list although the device has already shown it.
    EXPECT_EQ(manager->PendingNotifications().size(), 1u);
}

TEST_F(GameNotificationsManagerTests, CancellingEverythingEmptiesThePendingListAlsoOfDeliveredEntries) {
    auto manager = Manager();
    Platform::Application::SetFocused(false);  // delivered entries stay in the list
    Schedule(*manager, "due", At(2026, 1, 15, 9, 0, 10));
    auto later = Schedule(*manager, "later", At(2026, 1, 20, 9, 0));
    Wait(11);
    Device(*manager).DeliverDue();
    Frames(2);
    ASSERT_EQ(manager->PendingNotifications().size(), 2u);
    // Cancelling by id takes out that entry alone; the delivered one remains for the next call.
    manager->CancelNotification(*later->Notification->Id());
    EXPECT_EQ(manager->PendingNotifications().size(), 1u);
    // The delivered entry is no longer in the device's schedule, so emptying the list cannot
    // depend on what the device still has to cancel.
    manager->CancelAllNotifications();
    EXPECT_TRUE(manager->PendingNotifications().empty());
    EXPECT_TRUE(Device(*manager).ScheduledNotifications().empty());
}

TEST_F(GameNotificationsManagerTests, InQueuedModeNotificationsWaitForTheBackgroundAndExpireInTheForeground) {
    auto host = Platform::GameObject::Create("QueuedManager");
    // Made on an object of its own because the operating mode is given at construction, and the
    // Manager helper returns the shared instance without choosing one.
    auto manager = host->AddComponent<GameNotificationsManager>(GameNotificationsManager::OperatingMode::Queue);
    manager->Initialize({Channel()});
    // Scheduled out of time order on purpose, so that the badges checked below must follow the
    // delivery time and not the order of these calls.
    auto later = Schedule(*manager, "later", At(2026, 1, 16, 12, 0));
    auto sooner = Schedule(*manager, "sooner", At(2026, 1, 15, 18, 0));
    auto expiring = Schedule(*manager, "expiring", At(2026, 1, 15, 9, 0, 5));
    auto tooSoon = Schedule(*manager, "too soon", At(2026, 1, 15, 9, 0, 6));
    EXPECT_TRUE(later->Notification->Id().has_value()) << "a held-back notification gets an id at once";
    EXPECT_TRUE(Device(*manager).ScheduledNotifications().empty());

    std::vector<std::string> expired;
    manager->LocalNotificationExpired().Connect(
        [&](const std::shared_ptr<PendingNotification>& p) { expired.push_back(p->Notification->Title()); });
    // This passes the entry at 9:00:05 and leaves the one at 9:00:06 half a second ahead: too late
    // to hand over, too early to expire.
    Wait(5.5);
    // Expiry is noticed while a frame runs, not when the clock moves.
    Frame();
    EXPECT_EQ(expired, std::vector<std::string>{"expiring"});

    // Less than two seconds ahead is dropped; the rest is handed over, badged in time order
    // while it is handed over and unbadged again afterwards.
    Platform::Application::SetFocused(false);
    auto scheduled = Device(*manager).ScheduledNotifications();
    // Of the four entries one has expired and one is too close, which leaves two.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Notification.Title, "sooner");
    EXPECT_EQ(scheduled[0].Notification.Number, 1);
    EXPECT_EQ(scheduled[1].Notification.Number, 2);
    // The device record keeps its badge of 1 while the manager's own notification is back to none,
    // so the number does not stick to the entry.
    EXPECT_FALSE(sooner->Notification->BadgeNumber().has_value());
    EXPECT_TRUE(sooner->Notification->Scheduled());
    EXPECT_FALSE(tooSoon->Notification->Scheduled());
}

}  // namespace
}  // namespace NotificationsTests
