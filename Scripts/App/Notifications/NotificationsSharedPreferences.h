#pragma once
// Whether the reminders are scheduled, as the preference store keeps it.
namespace Korvashane::Tessaline::App::Notifications {

class NotificationsSharedPreferences {
public:
    static constexpr const char* IsLocalNotificationsScheduledKey = "kv-tl-f-g-nsp-local-notifications-scheduled";

    bool IsLocalNotificationsScheduled() const;
    void SetIsLocalNotificationsScheduled(bool scheduled);
};

}  // namespace Korvashane::Tessaline::App::Notifications
