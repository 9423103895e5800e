#pragma once
// What the device's notification service shows: one record, the channels it is sent on and
// the record as delivered (with the id the service gave it and its channel).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Notifications {

// A record's fire time is a local date and time: its UTC fields read as the local clock.
using LocalTime = std::chrono::system_clock::time_point;

struct DeviceNotification {
    std::string Title;
    std::string Text;
    // Handed back to the application when it is opened from the notification.
    std::string IntentData;
    // The badge number; -1 is none.
    std::int32_t Number = -1;
    LocalTime FireTime{};
    std::string SmallIcon;
    std::string LargeIcon;
    // The custom layout the service draws the record with; empty for the default one.
    std::string CustomLayout;
    bool ShowInForeground = true;

    bool operator==(const DeviceNotification&) const = default;
};

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct DeviceNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Importance ChannelImportance = Importance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::optional<std::vector<std::int64_t>> VibrationPattern;
    LockScreenVisibility Visibility = LockScreenVisibility::Private;

    bool operator==(const DeviceNotificationChannel&) const = default;
};

struct DeliveredNotification {
    std::int32_t Id = 0;
    std::string Channel;
    DeviceNotification Notification;
};

}  // namespace Platform::Notifications
