#pragma once
// The reminders that ask the player to come back: once per run every reminder still scheduled
// is cancelled and a fixed series of eleven is scheduled, from a few hours to three weeks
// ahead, away from the quiet hours. A process-wide service, made by the factory and reached
// through Instance(); it works through the notification manager.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Notifications/IGameNotification.h"
#include "Scripts/App/Notifications/NotificationMessage.h"
#include "Scripts/App/Notifications/NotificationsSettings.h"
#include "Scripts/App/Notifications/NotificationsSharedPreferences.h"

namespace Korvashane::Tessaline::App::Notifications {

class LocalNotificationsService {
public:
    using LocalDateTime = Korvashane::Core::Notifications::LocalDateTime;

    LocalNotificationsService(NotificationsSettings settings, std::vector<NotificationMessage> notifications);

    // None until the factory ran.
    static std::shared_ptr<LocalNotificationsService> Instance();
    // Makes the one service; later calls do nothing.
    static void Create(NotificationsSettings settings, std::vector<NotificationMessage> notifications);
    // Tests start again without a service.
    static void ResetInstance();

    bool Initiailzed() const { return _initiailzed; }
    const std::string& NotificationsChannelId() const { return _notificationsChannelId; }

    void Initialize();
    void ClearAll();
    void Stop();
    // Cancels every scheduled reminder and schedules the series from now (local time); in
    // fast mode all of it within seven minutes.
    void ScheduleLocalNotifications(bool fastMode);

    bool IsBadNotificationTime(LocalDateTime launchTime) const;
    LocalDateTime CorrectLaunchTime(LocalDateTime launchTime) const;
    std::shared_ptr<Korvashane::Core::Notifications::IGameNotification> BuildDailyNativeNotificationContent(
        std::size_t d, LocalDateTime fireTime) const;

private:
    static std::mutex _threadLocker;
    static std::shared_ptr<LocalNotificationsService> s_instance;

    NotificationsSettings _settings;
    std::vector<NotificationMessage> _notifications;
    NotificationsSharedPreferences _sharedPreferences;
    std::string _notificationsChannelId;
    std::chrono::minutes _primeTime{18 * 60 + 58};
    std::chrono::minutes _silienceTimeStart{22 * 60};
    std::chrono::minutes _silienceTimeEnd{10 * 60};
    bool _initiailzed = false;
};

}  // namespace Korvashane::Tessaline::App::Notifications
