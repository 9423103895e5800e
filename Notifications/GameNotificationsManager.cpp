/*
 * Runs the game's notifications from one component: Initialize sets up the platform, the channels
 * and the serializer, and the pending list then follows the application's focus. On losing focus,
 * queued notifications go to the device and the list is saved; on gaining it, the list is rebuilt
 * from the file and, by mode, the device's schedule is cleared and refilled. While the game runs,
 * Update expires due entries in queue mode and OnNotificationReceived removes delivered ones.
 * Creating, scheduling, cancelling and dismissing throw until Initialize has run.
 */
#include "Notifications/GameNotificationsManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/DefaultSerializer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/DataFolder.h"

namespace Korvashane::Core::Notifications {
namespace {

namespace Device = Platform::Notifications;

Device::Importance ImportanceOf(GameNotificationChannel::NotificationStyle style) {
    switch (style) {
        case GameNotificationChannel::NotificationStyle::None: return Device::Importance::None;
        case GameNotificationChannel::NotificationStyle::NoSound: return Device::Importance::Low;
        case GameNotificationChannel::NotificationStyle::Popup: return Device::Importance::High;
        case GameNotificationChannel::NotificationStyle::Default: break;
    }
    return Device::Importance::Default;
}

// An id for a notification held back in queued mode: the current local time as text
// (yyMMddHHmmssffffff), hashed into the non-negative 32-bit range.
std::int32_t QueuedNotificationId() {
    using namespace std::chrono;
    const auto now = floor<microseconds>(Platform::Time::LocalNow());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    // Fixed widths keep neighbouring fields apart: 2024-03-05 07:08:09.000012 gives
    // 240305070809000012.
    std::snprintf(text, sizeof text, "%02d%02u%02u%02d%02d%02d%06lld", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<long long>(time.subseconds().count()));
    const auto hash = std::hash<std::string>{}(std::string(text));
    // The mask clears the sign bit of the 32-bit result. Two times may share a hash, so
    // ScheduleNotification still tests the id against the pending list.
    return static_cast<std::int32_t>(hash & 0x7FFFFFFF);
}

bool IsDueWithin(const IGameNotification& n, std::chrono::system_clock::time_point limit) {
    const auto time = n.DeliveryTime();
    return time && *time < limit;
}

}  // namespace

std::mutex GameNotificationsManager::s_syncRoot;
std::weak_ptr<GameNotificationsManager> GameNotificationsManager::s_instance;

namespace {

std::shared_ptr<GameNotificationsManager> LiveInstance(const std::weak_ptr<GameNotificationsManager>& slot) {
    auto instance = slot.lock();
    // Another holder may keep a destroyed manager in memory, so a successful lock is not enough.
    return instance && instance->IsAlive() ? instance : nullptr;
}

}  // namespace

GameNotificationsManager::GameNotificationsManager(OperatingMode mode, bool autoBadging)
    : mode(mode), autoBadging(autoBadging) {}

// The slot is read under the lock too: a weak_ptr read while another thread stores the new
// manager is a data race, and the lock costs nothing next to what callers do with the answer.
std::shared_ptr<GameNotificationsManager> GameNotificationsManager::Instance() {
    std::lock_guard lock(s_syncRoot);
    if (auto instance = LiveInstance(s_instance)) return instance;
    auto host = Platform::GameObject::Create(ObjectName);
    host->KeepAcrossLoads();
    auto manager = host->AddComponent<GameNotificationsManager>();
    s_instance = manager;
    return manager;
}

bool GameNotificationsManager::Has(OperatingMode flag) const {
    return (static_cast<int>(mode) & static_cast<int>(flag)) != 0;
}

void GameNotificationsManager::ThrowIfNotInitialized() const {
    if (!_initialized) throw Platform::InvalidOperationException("Must call Initialize() first.");
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (_initialized) throw Platform::InvalidOperationException("NotificationsManager already initialized.");
    _initialized = true;
    auto platform = std::make_shared<Android::AndroidNotificationsPlatform>();
    _platform = platform;
    platform->Device()->RequestPermission();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // The first channel in the list becomes the default one that CreateNotification puts on
        // new notifications.
        if (i == 0) platform->SetDefaultChannelId(channels[i].Id);
        RegisterChannel(*platform->Device(), channels[i]);
    }
    _pendingNotifications.clear();
    _receivedConnection = _platform->NotificationReceived().Connect(
        [this](const std::shared_ptr<IGameNotification>& delivered) { OnNotificationReceived(delivered); });
    if (!_serializer)
        _serializer = std::make_shared<DefaultSerializer>(Platform::Storage::DataFolder::Path() / DefaultFilename);
    // Comes last, because it uses the platform and the serializer and may schedule restored
    // notifications.
    OnForegrounding();
}

void GameNotificationsManager::RegisterChannel(Platform::Notifications::NotificationCenter& device,
                                               const GameNotificationChannel& channel) {
    Device::DeviceNotificationChannel registered;
    registered.Id = channel.Id;
    registered.Name = channel.Name;
    registered.Description = channel.Description;
    registered.ChannelImportance = ImportanceOf(channel.Style);
    registered.CanBypassDnd = channel.HighPriority;
    registered.CanShowBadge = channel.ShowsBadge;
    registered.EnableLights = channel.ShowLights;
    registered.EnableVibration = channel.Vibrates;
    if (channel.VibrationPattern)
        registered.VibrationPattern.emplace(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
    // Converted by number, -1, 0 or 1, so the values of both enums have to agree.
    registered.Visibility = static_cast<Device::LockScreenVisibility>(static_cast<int>(channel.Privacy));
    device.RegisterChannel(registered);
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    ThrowIfNotInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

std::shared_ptr<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const std::shared_ptr<IGameNotification>& notification) {
    ThrowIfNotInitialized();
    if (!notification || !_platform) return nullptr;
    // In queue mode a notification with a delivery time is held in the list, and ScheduleQueued
    // sends it when the application loses focus. One without a time goes to the device at once.
    if (Has(OperatingMode::Queue) && notification->DeliveryTime()) {
        // The id is needed now, since CancelNotification finds the entry by it; the platform later
        // sends under this same id.
        if (!notification->Id()) {
            // Notifications held back within one clock tick would share the time's id, and the
            // device keeps one notification per id: the next free id is taken instead.
            auto id = QueuedNotificationId();
            while (std::any_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                               [&](auto& p) { return p->Notification->Id() == id; }))
                id = id == INT32_MAX ? 0 : id + 1;
            notification->SetId(id);
        }
        auto pending = std::make_shared<PendingNotification>(notification);
        _pendingNotifications.push_back(pending);
        return pending;
    }
    // Runs before the entry is listed, so a throw leaves the list unchanged. Without an id set,
    // the platform stores the device's id in the notification.
    _platform->ScheduleNotification(notification);
    auto pending = std::make_shared<PendingNotification>(notification);
    _pendingNotifications.push_back(pending);
    return pending;
}

void GameNotificationsManager::CancelNotification(std::int32_t notificationId) {
    ThrowIfNotInitialized();
    if (!_platform) return;
    _platform->CancelNotification(notificationId);
    auto it = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                           [&](auto& p) { return p->Notification->Id() == notificationId; });
    if (it != _pendingNotifications.end()) _pendingNotifications.erase(it);
}

void GameNotificationsManager::CancelAllNotifications() {
    ThrowIfNotInitialized();
    if (!_platform) return;
    _platform->CancelAllScheduledNotifications();
    _pendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(std::int32_t notificationId) {
    ThrowIfNotInitialized();
    if (_platform) _platform->DismissNotification(notificationId);
}

void GameNotificationsManager::DismissAllNotifications() {
    ThrowIfNotInitialized();
    if (_platform) _platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::GetLastNotification() {
    ThrowIfNotInitialized();
    return _platform ? _platform->GetLastNotification() : nullptr;
}

void GameNotificationsManager::OnForegrounding() {
    _platform->DismissAllDisplayedNotifications();
    _pendingNotifications.clear();
    _platform->OnForeground();
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> stored;
    if (_serializer) stored = _serializer->Deserialize(*_platform);
    const auto now = Platform::Time::LocalNow();
    auto inFuture = [&](const std::shared_ptr<IGameNotification>& n) {
        // A record saved without a time carries 1970-01-01 and so fails this test, like other past
        // ones.
        const auto time = n->DeliveryTime();
        return time && *time > now;
    };
    // Without clearing, the device's schedule stays in place, so the entries are listed but not
    // sent again.
    if (!Has(OperatingMode::ClearOnForegrounding)) {
        if (stored)
            for (const auto& n : *stored)
                if (inFuture(n)) _pendingNotifications.push_back(std::make_shared<PendingNotification>(n));
        return;
    }
    // The device's schedule is emptied before anything is sent back, or the cancel would take the
    // restored notifications with it. In queue mode ScheduleNotification puts them back in the
    // list and does not send them yet.
    _platform->CancelAllScheduledNotifications();
    if (Has(OperatingMode::RescheduleAfterClearing) && stored)
        for (const auto& n : *stored)
            if (inFuture(n)) ScheduleNotification(n);
}

void GameNotificationsManager::OnNotificationReceived(const std::shared_ptr<IGameNotification>& deliveredNotification) {
    if (!inForeground) return;
    const auto id = deliveredNotification->Id();
    auto it = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                           [&](auto& p) { return p->Notification->Id() == id; });
    if (it == _pendingNotifications.end()) return;
    // A receiver that edits the list can invalidate the iterator, so the pointer is copied first
    // and the entry is later erased by comparing pointers.
    auto pending = *it;
    _localNotificationDelivered.Emit(pending);
    // A receiver may have edited the list meanwhile.
    std::erase(_pendingNotifications, pending);
}

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (!_platform || !_initialized) return;
    inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

void GameNotificationsManager::ScheduleQueued() {
    const auto now = Platform::Time::LocalNow();
    // Walks from the end, so an erase does not shift the positions still to be visited. Waiting
    // entries due before now plus MinimumNotificationTime, overdue ones included, are dropped
    // unsent.
    for (auto i = _pendingNotifications.size(); i-- > 0;) {
        const auto& n = *_pendingNotifications[i]->Notification;
        if (!n.Scheduled() && IsDueWithin(n, now + MinimumNotificationTime))
            _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // One badge number set by the game turns automatic numbering off for the whole list.
    const bool anyBadge = std::any_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                                      [](auto& p) { return p->Notification->BadgeNumber().has_value(); });
    const bool badging = !anyBadge && autoBadging;
    if (badging) {
        // Sorted by time before numbering, entries without a time last: waiting ones for 10:00,
        // 09:00 and 11:00 get badges 2, 1 and 3. The sort is stable, so equal times keep their
        // order.
        std::stable_sort(_pendingNotifications.begin(), _pendingNotifications.end(), [](auto& a, auto& b) {
            const auto ta = a->Notification->DeliveryTime(), tb = b->Notification->DeliveryTime();
            if (ta && tb) return *ta < *tb;
            return ta.has_value() && !tb.has_value();
        });
        std::int32_t badge = 1;
        for (auto& p : _pendingNotifications)
            if (!p->Notification->Scheduled() && p->Notification->DeliveryTime()) p->Notification->SetBadgeNumber(badge++);
    }
    // Skips entries already sent; Scheduled becomes true once the platform has sent one, so a
    // later pass does not send it twice.
    for (auto i = _pendingNotifications.size(); i-- > 0;)
        if (!_pendingNotifications[i]->Notification->Scheduled())
            _platform->ScheduleNotification(_pendingNotifications[i]->Notification);
    // The automatic numbers are taken off again; left on, they would pass for the game's own in
    // the next anyBadge test.
    if (badging)
        for (auto& p : _pendingNotifications)
            if (p->Notification->DeliveryTime()) p->Notification->SetBadgeNumber(std::nullopt);
}

void GameNotificationsManager::OnBackgrounding() {
    _platform->OnBackground();
    // Sent before the selection below, which keeps scheduled entries and would otherwise leave out
    // the queued ones.
    if (Has(OperatingMode::Queue)) ScheduleQueued();
    std::vector<std::shared_ptr<PendingNotification>> keep;
    for (const auto& p : _pendingNotifications) {
        const auto& n = *p->Notification;
        // Without clearing, what has been scheduled is saved. With clearing, a scheduled entry is
        // saved when the mode reschedules, the entry asks for it and it has a delivery time.
        if (!Has(OperatingMode::ClearOnForegrounding)) {
            if (n.Scheduled()) keep.push_back(p);
        } else if (Has(OperatingMode::RescheduleAfterClearing) && p->Reschedule && n.Scheduled() && n.DeliveryTime()) {
            keep.push_back(p);
        }
    }
    if (!_serializer) return;
    // An empty list is written as well, replacing an older file. A failed write is logged and does
    // not reach the focus handler.
    try {
        _serializer->Serialize(keep);
    } catch (const std::exception& e) {
        Platform::Log::Exception(e);
    }
}

void GameNotificationsManager::Update() {
    if (!Has(OperatingMode::Queue) || _pendingNotifications.empty()) return;
    const auto now = Platform::Time::LocalNow();
    for (auto i = _pendingNotifications.size(); i-- > 0;) {
        // A receiver may have shortened the list during Emit: if it clears the list while i is 4,
        // the next index, 3, is out of range and is skipped.
        if (i >= _pendingNotifications.size()) continue;
        auto pending = _pendingNotifications[i];
        if (!IsDueWithin(*pending->Notification, now)) continue;
        // Removed before the signal, so a receiver finds the list without it, and pending keeps
        // the entry alive.
        _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
        _localNotificationExpired.Emit(pending);
    }
}

void GameNotificationsManager::OnDestroy() {
    if (!_platform) return;
    _receivedConnection.Disconnect();
    // Dispose is called here, since another owner of the platform could delay its destructor.
    if (auto android = std::dynamic_pointer_cast<Android::AndroidNotificationsPlatform>(_platform)) android->Dispose();
}

}  // namespace Korvashane::Core::Notifications
