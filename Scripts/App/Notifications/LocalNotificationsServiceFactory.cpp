/*
 * Supplies the fixed content of the reminders, their texts and icon names, and hands it to the
 * process-wide reminder service, which does the scheduling itself.
 */
#include "Scripts/App/Notifications/LocalNotificationsServiceFactory.h"

#include "Scripts/App/Notifications/LocalNotificationsService.h"

namespace Korvashane::Tessaline::App::Notifications {

// Each entry is a title followed by its message. The third and the last entry are the same pair,
// so a text does not identify one entry.
std::vector<NotificationMessage> LocalNotificationsServiceFactory::Messages() {
    return {
        {"Tessaline", "\u2728 Relax and have fun!"},
        {"Tessaline", "\u2728 Play ME to make your day easier \U0001F38A\U0001F38A\U0001F38A"},
        {"What time is it?", "It's time to play new levels \U0001F47B"},
        {"Tessaline", "\u2728 Fill all the \U0001F9EA do brain exercise now!!"},
        {"What time is it?", "\U0001F379 It's time to relax and have fun after work! \U0001F379"},
        {"Tessaline", "We miss you! \u2764\uFE0F\u2764\uFE0F\u2764\uFE0F"},
        {"What time is it?", "It's time to beat your high score and prove your skills! \U0001F4AF"},
        {"Tessaline", "You\u2019ve got \U0001F381 to collect now!"},
        {"Tessaline", "Time to play new levels \U0001F47B"},
        {"What time is it?", "It's time to play new levels \U0001F47B"},
    };
}

void LocalNotificationsServiceFactory::Create() {
    // No channel group is passed, so Optional stays empty in these settings.
    NotificationsSettings settings("ic_notification_app_small", "ic_notification_app_large", "notification_item");
    // The list is built on every call, even when the service already exists and ignores it.
    LocalNotificationsService::Create(std::move(settings), Messages());
}

}  // namespace Korvashane::Tessaline::App::Notifications
