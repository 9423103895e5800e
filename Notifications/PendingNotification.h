#pragma once
// A notification the manager scheduled (or holds back in queued mode), as kept in its list.
#include <memory>

#include "Notifications/IGameNotification.h"

namespace Korvashane::Core::Notifications {

class PendingNotification {
public:
    // ArgumentNullException naming "notification" when it is none.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification);

    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

}  // namespace Korvashane::Core::Notifications
