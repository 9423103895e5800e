/*
 * Schedules a fixed table of play reminders as local notifications, each a set delay after the
 * moment of scheduling. Create makes the one shared instance, and its Initialize must run before
 * ScheduleLocalNotifications, which throws otherwise. In normal mode a reminder that falls in the
 * quiet hours is either dropped or moved to the prime time of its day, as its table entry says.
 * The texts are taken in turn from the list given to Create.
 */
#include "Scripts/App/Notifications/LocalNotificationsService.h"

#include <array>

#include "Engine/Scripts/Localizations/DateTimePattern.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Notifications/GameNotificationsManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Scripts/App/BuildSettings.h"

namespace Korvashane::Tessaline::App::Notifications {
namespace {

using Korvashane::Core::Notifications::GameNotificationChannel;
using Korvashane::Core::Notifications::GameNotificationsManager;
using Korvashane::Engine::Logging::KVLog;
using namespace std::chrono_literals;

// Whole hours since midnight, with the minutes cut off: 22:45 gives 22h.
std::chrono::hours HourOf(std::chrono::system_clock::time_point t) {
    return std::chrono::floor<std::chrono::hours>(t - std::chrono::floor<std::chrono::days>(t));
}

struct Reminder {
    std::chrono::hours normal;
    std::chrono::seconds fast;
    // Whether a reminder in the quiet hours is moved instead of dropped. Moving keeps the calendar
    // day, so it suits delays of 24h and more, which land on a later day; a 3h reminder could be
    // moved to a time already past.
    bool corrected;
};

// Reminder 3 comes a day before reminder 2, in either mode.
constexpr std::array<Reminder, 11> kReminders{{
    {3h, 30s, false},
    {12h, 30s, false},
    {48h, 50s, true},
    {24h, 40s, true},
    {96h, 1min, true},
    {144h, 2min, true},
    {216h, 3min, true},
    {288h, 4min, true},
    {360h, 5min, true},
    {432h, 6min, true},
    {504h, 7min, true},
}};

}  // namespace

std::mutex LocalNotificationsService::_threadLocker;
std::shared_ptr<LocalNotificationsService> LocalNotificationsService::s_instance;

LocalNotificationsService::LocalNotificationsService(NotificationsSettings settings,
                                                     std::vector<NotificationMessage> notifications)
    : _settings(std::move(settings)), _notifications(std::move(notifications)) {
    // Reads the member because the parameter has been moved from. With the default package
    // identifier the fallback is "com.korvashane.tessaline.notifications".
    _notificationsChannelId = _settings.Optional ? _settings.Optional->NotificationsChannelId
                                                 : BuildSettings::Current().PackageIdentifier + ".notifications";
}

// Null before Create and after ResetInstance. The returned pointer keeps the service alive even if
// the instance is reset meanwhile.
std::shared_ptr<LocalNotificationsService> LocalNotificationsService::Instance() {
    std::lock_guard lock(_threadLocker);
    return s_instance;
}

// Only the first call counts: while an instance exists, later arguments are dropped. The
// constructor runs under the lock, so it must not call Instance().
void LocalNotificationsService::Create(NotificationsSettings settings, std::vector<NotificationMessage> notifications) {
    std::lock_guard lock(_threadLocker);
    if (!s_instance)
        s_instance = std::make_shared<LocalNotificationsService>(std::move(settings), std::move(notifications));
}

void LocalNotificationsService::ResetInstance() {
    std::lock_guard lock(_threadLocker);
    s_instance.reset();
}

void LocalNotificationsService::Initialize() {
    if (_initiailzed) {
        KVLog::LogPublicWarning("Local notification service already initialized!");
        return;
    }
    auto manager = GameNotificationsManager::Instance();
    // The manager is shared and may have been initialized before this object, for instance by a
    // service since reset; the channel is then not registered again.
    if (!manager->Initialized()) {
        const auto& optional = _settings.Optional;
        GameNotificationChannel channel(
            _notificationsChannelId, optional ? optional->NotificationsChannelName : "Play Reminder",
            optional ? optional->NotificationsChannelDescription : "Sometimes it reminds you to play the game",
            GameNotificationChannel::NotificationStyle::Popup, true, true, false, true,
            GameNotificationChannel::PrivacyMode::Public, std::nullopt);
        manager->Initialize({channel});
    }
    // Set last, so that if the manager's start throws, Initialize can be called again.
    _initiailzed = true;
}

void LocalNotificationsService::ClearAll() { GameNotificationsManager::Instance()->DismissAllNotifications(); }

// Leaves the service initialized, so reminders can be scheduled again afterwards.
void LocalNotificationsService::Stop() {
    ClearAll();
    GameNotificationsManager::Instance()->CancelAllNotifications();
    _sharedPreferences.SetIsLocalNotificationsScheduled(false);
}

void LocalNotificationsService::ScheduleLocalNotifications(bool fastMode) {
    if (!_initiailzed) throw Platform::Exception("local notification service is not initialized!");
    auto manager = GameNotificationsManager::Instance();
    // Clears the earlier schedule first, so that repeated calls replace the reminders instead of
    // piling them up.
    manager->CancelAllNotifications();
    const auto now = Platform::Time::LocalNow();
    for (std::size_t d = 0; d < kReminders.size(); ++d) {
        const auto& reminder = kReminders[d];
        LocalDateTime time;
        // Fast mode uses the short delays as they are and ignores the quiet hours.
        if (fastMode) {
            time = now + reminder.fast;
        } else {
            time = now + reminder.normal;
            if (reminder.corrected)
                time = CorrectLaunchTime(time);
            else if (IsBadNotificationTime(time))
                continue;
        }
        manager->ScheduleNotification(BuildDailyNativeNotificationContent(d, time));
    }
}

// The quiet span is taken to cross midnight, hence the "or". Both limits are compared by whole
// hour, so the end hour is silent throughout: an end of 8:00 would still silence 8:59.
bool LocalNotificationsService::IsBadNotificationTime(LocalDateTime launchTime) const {
    const auto hour = HourOf(launchTime);
    return hour >= std::chrono::floor<std::chrono::hours>(_silienceTimeStart) ||
           hour <= std::chrono::floor<std::chrono::hours>(_silienceTimeEnd);
}

LocalNotificationsService::LocalDateTime LocalNotificationsService::CorrectLaunchTime(LocalDateTime launchTime) const {
    if (!IsBadNotificationTime(launchTime)) return launchTime;
    // Keeps the day and replaces only the time, so the reminder may move earlier or later.
    const LocalDateTime corrected = std::chrono::floor<std::chrono::days>(launchTime) + _primeTime;
    KVLog::LogMessage("NotificationsManager: notification time moved to " +
                      Engine::Localizations::DateTimePattern::Format(corrected, "MM/dd/yyyy HH:mm:ss"));
    return corrected;
}

std::shared_ptr<Korvashane::Core::Notifications::IGameNotification>
LocalNotificationsService::BuildDailyNativeNotificationContent(std::size_t d, LocalDateTime fireTime) const {
    auto notification = GameNotificationsManager::Instance()->CreateNotification();
    // Without a message there is nothing to show, and the check also keeps the modulo below from
    // dividing by zero.
    if (!notification || _notifications.empty()) return nullptr;
    // The index is the reminder's place in the table, so a dropped reminder does not shift the
    // texts. With 3 messages, index 4 takes message 1.
    const auto& message = _notifications[d % _notifications.size()];
    notification->SetTitle(message.Title);
    notification->SetBody(message.Message);
    notification->SetGroup(_notificationsChannelId);
    notification->SetDeliveryTime(fireTime);
    notification->SetSmallIcon(_settings.NotificationSmallIcon);
    notification->SetLargeIcon(_settings.NotificationLargeIcon);
    notification->SetLayoutResId(_settings.NotificationLayoutResId);
    return notification;
}

}  // namespace Korvashane::Tessaline::App::Notifications
