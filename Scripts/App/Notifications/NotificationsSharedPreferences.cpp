/*
 * Keeps one boolean in the preference store under a single key; the object caches nothing, so
 * every instance reads the same value.
 */
#include "Scripts/App/Notifications/NotificationsSharedPreferences.h"

#include "Engine/Scripts/PlayerPrefsPlus.h"

namespace Korvashane::Tessaline::App::Notifications {

bool NotificationsSharedPreferences::IsLocalNotificationsScheduled() const {
    // False until a value was stored.
    return Korvashane::Engine::PlayerPrefsPlus::GetBool(IsLocalNotificationsScheduledKey, false);
}

void NotificationsSharedPreferences::SetIsLocalNotificationsScheduled(bool scheduled) {
    Korvashane::Engine::PlayerPrefsPlus::SetBool(IsLocalNotificationsScheduledKey, scheduled);
}

}  // namespace Korvashane::Tessaline::App::Notifications
