#pragma once
// The device's local-notification service. Desktop machines have none, so this one keeps the
// schedule itself: channels, the scheduled records and the next id live in one file in the
// data folder, so what one run scheduled is still known in the next. While the game runs, a
// delivery thread shows every record whose fire time has come: the log gets its title and
// text, it joins the displayed ones (the tray) and the received listeners are called on that
// thread, as a device calls back on a thread of its own. Records that fell due while the
// game was not running are not shown. Thread-safe.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Platform/Core/Signal.h"
#include "Platform/Notifications/DeviceNotification.h"

namespace Platform::Notifications {

class NotificationCenter {
public:
    static constexpr const char* ScheduleFileName = "device-notifications.json";
    // A larger schedule file is none this service wrote; it is set aside unread.
    static constexpr std::size_t MaxScheduleFileBytes = 32u * 1024u * 1024u;
    using ReceivedListener = std::function<void(const DeliveredNotification&)>;

    // Reads the schedule file (missing or unreadable: an empty schedule; an unreadable one is
    // set aside as <name>.corrupt, with a warning) and starts the delivery thread.
    explicit NotificationCenter(std::filesystem::path scheduleFile);
    // Writes what is not written yet and stops the delivery thread.
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The service of this run, over the data folder's schedule file; made on first use and
    // dropped by Loop::Reset.
    static std::shared_ptr<NotificationCenter> Instance();

    // Desktop machines grant it at once.
    void RequestPermission();
    bool HasPermission() const;

    // Replaces a channel of the same id.
    void RegisterChannel(const DeviceNotificationChannel& channel);
    std::optional<DeviceNotificationChannel> GetChannel(std::string_view id) const;

    // Schedules the record on a registered channel (ArgumentException otherwise) and answers
    // the id the service gave it.
    std::int32_t SendNotification(const DeviceNotification& notification, const std::string& channelId);
    // The same with the caller's id; a record already scheduled under that id is replaced.
    void SendNotificationWithExplicitId(const DeviceNotification& notification, const std::string& channelId,
                                        std::int32_t id);
    void CancelScheduledNotification(std::int32_t id);
    void CancelDisplayedNotification(std::int32_t id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();

    // The displayed notification the application was last opened from, if any.
    std::optional<DeliveredNotification> GetLastNotificationIntent() const;
    // The player opens the application from a displayed notification (the tray's tap):
    // it leaves the tray and becomes the last intent. False when no such one is displayed.
    bool OpenFromNotification(std::int32_t id);

    // In fire-time order.
    std::vector<DeliveredNotification> ScheduledNotifications() const;
    // In the order shown.
    std::vector<DeliveredNotification> DisplayedNotifications() const;

    std::uint64_t AddReceivedListener(ReceivedListener listener);
    void RemoveReceivedListener(std::uint64_t id);

    // Shows every scheduled record whose time has come, on the calling thread; answers how
    // many. The delivery thread calls it a few times a second.
    std::size_t DeliverDue();
    // Returns once the file holds every change made before the call.
    void Flush();
    // Writes what is not written yet and ends the delivery thread; nothing is delivered after.
    // The end of the run calls it, before the game's state is destroyed.
    void Stop();

private:
    void Load();
    void Changed();  // under _mutex
    void Run();
    std::string SnapshotText() const;  // under _mutex
    void Store(std::string_view text);
    void SetAside(const std::string& problem);  // before the delivery thread starts

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _written;
    bool _stop = false;
    bool _permission = false;
    std::int32_t _nextId = 1;
    std::uint64_t _version = 0;
    std::uint64_t _writtenVersion = 0;
    std::vector<DeviceNotificationChannel> _channels;
    std::vector<DeliveredNotification> _scheduled;
    std::vector<DeliveredNotification> _displayed;
    std::optional<DeliveredNotification> _lastIntent;
    std::uint64_t _nextListenerId = 1;
    std::map<std::uint64_t, std::shared_ptr<ReceivedListener>> _listeners;
    bool _fileKept = false;  // unreadable and still in place: never overwritten
    std::thread _thread;
    Connection _shutdown;
};

}  // namespace Platform::Notifications
