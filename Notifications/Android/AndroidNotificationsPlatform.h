#pragma once
// The notification manager's platform over the device's notification service. The device
// calls back on a thread of its own; NotificationReceived is raised on the main thread, so
// its receivers may touch the game's state.
#include <cstdint>
#include <memory>
#include <string>

#include "Notifications/Android/AndroidGameNotification.h"
#include "Notifications/IGameNotificationsPlatform.h"
#include "Platform/Notifications/NotificationCenter.h"

namespace Korvashane::Core::Notifications::Android {

class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    AndroidNotificationsPlatform();
    explicit AndroidNotificationsPlatform(std::shared_ptr<Platform::Notifications::NotificationCenter> device);
    ~AndroidNotificationsPlatform() override;
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    const std::string& DefaultChannelId() const { return _defaultChannelId; }
    void SetDefaultChannelId(std::string id) { _defaultChannelId = std::move(id); }
    const std::shared_ptr<Platform::Notifications::NotificationCenter>& Device() const { return _device; }

    Platform::Signal<std::shared_ptr<IGameNotification>>& NotificationReceived() override {
        return _notificationReceived;
    }
    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    void CancelNotification(std::int32_t notificationId) override;
    void DismissNotification(std::int32_t notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}

    // Unsubscribes from the device; a delivery already on its way is dropped.
    void Dispose();
    // The device's callback, from any thread.
    void OnLocalNotificationReceived(const Platform::Notifications::DeliveredNotification& data);

private:
    static void Relay(AndroidNotificationsPlatform* platform, std::weak_ptr<int> alive,
                      const Platform::Notifications::DeliveredNotification& data);

    std::shared_ptr<Platform::Notifications::NotificationCenter> _device;
    std::string _defaultChannelId;
    Platform::Signal<std::shared_ptr<IGameNotification>> _notificationReceived;
    std::uint64_t _listenerId = 0;
    // Alive until Dispose; deliveries posted to the main thread check it there.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Korvashane::Core::Notifications::Android
