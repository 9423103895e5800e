/*
 * Plain value classes filled by their constructors: three required resource names, plus a nested
 * channel group that is either present as a whole or absent.
 */
#pragma once
// The reminders' look (resource names of the notification icons and layout) and, optionally,
// their own channel.
#include <optional>
#include <string>

namespace Korvashane::Tessaline::App::Notifications {

class NotificationsSettings {
public:
    class OptionalSettings {
    public:
        // All three arguments are strings, so a swapped order still compiles: name first, then id,
        // then description.
        OptionalSettings(std::string notificationsChannelName, std::string notificationsChannelId,
                         std::string notificationsChannelDescription)
            : NotificationsChannelName(std::move(notificationsChannelName)),
              NotificationsChannelId(std::move(notificationsChannelId)),
              NotificationsChannelDescription(std::move(notificationsChannelDescription)) {}
        std::string NotificationsChannelName;
        std::string NotificationsChannelId;
        std::string NotificationsChannelDescription;
    };

    // Strings are taken by value and moved into the members, so a caller passing temporaries pays
    // for no copy.
    NotificationsSettings(std::string notificationSmallIcon, std::string notificationLargeIcon,
                          std::string notificationLayoutResId, std::optional<OptionalSettings> optional = std::nullopt)
        : NotificationSmallIcon(std::move(notificationSmallIcon)),
          NotificationLargeIcon(std::move(notificationLargeIcon)),
          NotificationLayoutResId(std::move(notificationLayoutResId)),
          Optional(std::move(optional)) {}

    std::string NotificationSmallIcon;
    std::string NotificationLargeIcon;
    std::string NotificationLayoutResId;
    // Empty unless the caller passed a group; test it before reading a channel field.
    std::optional<OptionalSettings> Optional;
};

}  // namespace Korvashane::Tessaline::App::Notifications
