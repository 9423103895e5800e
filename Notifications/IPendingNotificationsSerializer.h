#pragma once
// Keeps the manager's pending list between focus changes and runs.
#include <memory>
#include <optional>
#include <vector>

#include "Notifications/IGameNotificationsPlatform.h"
#include "Notifications/PendingNotification.h"

namespace Korvashane::Core::Notifications {

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    // None when there is nothing stored; the notifications come from the platform, unscheduled.
    virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) = 0;
};

}  // namespace Korvashane::Core::Notifications
