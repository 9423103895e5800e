/*
 * Builds a pending entry around a notification and refuses an empty pointer.
 */
#include "Notifications/PendingNotification.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Core::Notifications {

PendingNotification::PendingNotification(std::shared_ptr<IGameNotification> notification)
    : Notification(std::move(notification)) {
    // Tests the member, because the parameter was moved from above and is empty by now.
    if (!Notification) throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'notification')");
}

}  // namespace Korvashane::Core::Notifications
