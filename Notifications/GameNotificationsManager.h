/*
 * Declares one shared manager that sits between game code and an IGameNotificationsPlatform.
 * Requests enter through the public methods, component events through the protected overrides, and
 * arrivals from the platform through OnNotificationReceived. They meet in shared state: the
 * platform, the serializer, the pending list and two flags. News about single notifications goes
 * back to the game through two signals that carry the pending entry.
 */
#pragma once
// The game's front to the device's local notifications: channels, scheduling, cancelling,
// the tray, and the list of what it scheduled (the pending list), which it writes to
// "kv-notifications.bin" when the game loses focus and reads back when it regains it.
// A persistent component, made on first use of Instance(). Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Notifications/GameNotificationChannel.h"
#include "Notifications/IGameNotificationsPlatform.h"
#include "Notifications/IPendingNotificationsSerializer.h"
#include "Notifications/PendingNotification.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Signal.h"

namespace Platform::Notifications {
class NotificationCenter;
}

namespace Korvashane::Core::Notifications {

class GameNotificationsManager : public Platform::Component {
public:
    // The values are bits: 1 queues, 2 clears and 4 reschedules. QueueAndClear is 1 + 2 = 3 and
    // QueueClearAndReschedule is 1 + 2 + 4 = 7, while RescheduleAfterClearing alone (4) does not
    // contain the clearing bit. A new basic mode needs the next free bit, 8. As an enum class it
    // has no built-in bit operators, so tests on it need casts.
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };

    static constexpr const char* DefaultFilename = "kv-notifications.bin";
    static constexpr const char* ObjectName = "GameNotificationsManager";
    static constexpr std::chrono::seconds MinimumNotificationTime{2};

    explicit GameNotificationsManager(OperatingMode mode = OperatingMode::NoQueue, bool autoBadging = true);
    GameNotificationsManager(const GameNotificationsManager&) = delete;

    // The one manager, on a persistent object named "GameNotificationsManager".
    static std::shared_ptr<GameNotificationsManager> Instance();

    OperatingMode Mode() const { return mode; }
    bool AutoBadging() const { return autoBadging; }
    bool Initialized() const { return _initialized; }
    // Empty on a newly constructed manager, since no constructor argument supplies a platform.
    const std::shared_ptr<IGameNotificationsPlatform>& GetPlatform() const { return _platform; }
    // Gives the live list, not a copy: a caller that keeps the reference sees later changes, and
    // its iterators can become invalid when entries are added or removed.
    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const {
        return _pendingNotifications;
    }
    // Before Initialize only; Initialize makes the default one when none is set.
    void SetSerializer(std::shared_ptr<IPendingNotificationsSerializer> serializer) {
        _serializer = std::move(serializer);
    }
    const std::shared_ptr<IPendingNotificationsSerializer>& Serializer() const { return _serializer; }

    // Returned by reference so that subscribers connect to the manager's own signal.
    Platform::Signal<std::shared_ptr<PendingNotification>>& LocalNotificationDelivered() {
        return _localNotificationDelivered;
    }
    Platform::Signal<std::shared_ptr<PendingNotification>>& LocalNotificationExpired() {
        return _localNotificationExpired;
    }

    void Initialize(const std::vector<GameNotificationChannel>& channels);
    std::shared_ptr<IGameNotification> CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(std::int32_t notificationId);
    void CancelAllNotifications();
    void DismissNotification(std::int32_t notificationId);
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    bool Has(OperatingMode flag) const;
    void ThrowIfNotInitialized() const;
    static void RegisterChannel(Platform::Notifications::NotificationCenter& device,
                                const GameNotificationChannel& channel);
    void OnForegrounding();
    void OnBackgrounding();
    void ScheduleQueued();
    void OnNotificationReceived(const std::shared_ptr<IGameNotification>& deliveredNotification);

    static std::mutex s_syncRoot;
    // Weak, so this pointer does not keep the manager alive; once the last owner lets go, lock()
    // yields none.
    static std::weak_ptr<GameNotificationsManager> s_instance;

    OperatingMode mode;
    bool autoBadging;
    Platform::Signal<std::shared_ptr<PendingNotification>> _localNotificationDelivered;
    Platform::Signal<std::shared_ptr<PendingNotification>> _localNotificationExpired;
    std::shared_ptr<IGameNotificationsPlatform> _platform;
    std::vector<std::shared_ptr<PendingNotification>> _pendingNotifications;
    std::shared_ptr<IPendingNotificationsSerializer> _serializer;
    bool _initialized = false;
    // Starts true, so a new manager counts as being in the foreground before any focus event has
    // arrived.
    bool inForeground = true;
    // Declared last and therefore destroyed first, while the platform, the list and the signals
    // above still exist. Keep it below them.
    Platform::ScopedConnection _receivedConnection;
};

}  // namespace Korvashane::Core::Notifications
