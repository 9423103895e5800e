#pragma once
// Makes the reminder service with the game's icons and its ten messages.
#include <vector>

#include "Scripts/App/Notifications/NotificationMessage.h"

namespace Korvashane::Tessaline::App::Notifications {

class LocalNotificationsServiceFactory {
public:
    static void Create();
    static std::vector<NotificationMessage> Messages();
};

}  // namespace Korvashane::Tessaline::App::Notifications
