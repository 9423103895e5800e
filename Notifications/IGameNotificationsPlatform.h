/*
 * Abstract boundary between the manager and the device: requests go out through the methods, and
 * arrivals come back through the NotificationReceived signal. CreateNotification supplies the
 * notification objects, so callers need not name a concrete type.
 */
#pragma once
// The device's notification service as the notification manager uses it.
#include <cstdint>
#include <memory>

#include "Notifications/IGameNotification.h"
#include "Platform/Core/Signal.h"

namespace Korvashane::Core::Notifications {

class IGameNotificationsPlatform {
public:
    // Virtual, so that deleting an implementation through a pointer to this interface runs its own
    // destructor.
    virtual ~IGameNotificationsPlatform() = default;
    virtual Platform::Signal<std::shared_ptr<IGameNotification>>& NotificationReceived() = 0;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) = 0;
    virtual void CancelNotification(std::int32_t notificationId) = 0;
    virtual void DismissNotification(std::int32_t notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

}  // namespace Korvashane::Core::Notifications
