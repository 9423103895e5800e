/*
 * Translates between game notifications and the device's service in both directions. Outgoing ones
 * are created here with the default channel, sent under their own id or given the device's, then
 * marked as scheduled; incoming ones are wrapped and handed to Relay, which emits the signal on
 * the main thread. The _alive token ties the two ends together: a delivery holds a weak reference
 * to it, and Dispose drops the token so that a late delivery emits nothing.
 */
#include "Notifications/Android/AndroidNotificationsPlatform.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

namespace Korvashane::Core::Notifications::Android {

AndroidNotificationsPlatform::AndroidNotificationsPlatform()
    : AndroidNotificationsPlatform(Platform::Notifications::NotificationCenter::Instance()) {}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(
    std::shared_ptr<Platform::Notifications::NotificationCenter> device)
    : _device(std::move(device)) {
    // The device thread touches nothing of this object: it may be disposed meanwhile.
    _listenerId = _device->AddReceivedListener(
        [this, alive = std::weak_ptr<int>(_alive)](const Platform::Notifications::DeliveredNotification& data) {
            Relay(this, alive, data);
        });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() { Dispose(); }

void AndroidNotificationsPlatform::Dispose() {
    // A zero id marks a platform already disposed, so the destructor may follow an explicit
    // Dispose.
    if (_listenerId == 0) return;
    _device->RemoveReceivedListener(_listenerId);
    _listenerId = 0;
    _alive.reset();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->SetDeliveredChannel(_defaultChannelId);
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) {
    if (!gameNotification)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'gameNotification')");
    // The device call needs the concrete record, so another implementation of IGameNotification is
    // refused before anything is sent.
    auto notification = std::dynamic_pointer_cast<AndroidGameNotification>(gameNotification);
    if (!notification)
        throw Platform::InvalidOperationException(
            "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    // An id set beforehand is kept; otherwise the id returned by the device is stored, so the
    // notification can be cancelled by it later.
    if (auto id = notification->Id())
        _device->SendNotificationWithExplicitId(notification->InternalNotification(), notification->DeliveredChannel(),
                                                *id);
    else
        notification->SetId(
            _device->SendNotification(notification->InternalNotification(), notification->DeliveredChannel()));
    // Marked after the send, so a send that throws leaves the flag as it was.
    notification->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(std::int32_t notificationId) {
    _device->CancelScheduledNotification(notificationId);
}

void AndroidNotificationsPlatform::DismissNotification(std::int32_t notificationId) {
    _device->CancelDisplayedNotification(notificationId);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { _device->CancelAllScheduledNotifications(); }

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() { _device->CancelAllDisplayedNotifications(); }

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    auto intent = _device->GetLastNotificationIntent();
    if (!intent) return nullptr;
    return std::make_shared<AndroidGameNotification>(intent->Notification, intent->Id, intent->Channel);
}

void AndroidNotificationsPlatform::OnLocalNotificationReceived(
    const Platform::Notifications::DeliveredNotification& data) {
    Relay(this, _alive, data);
}

void AndroidNotificationsPlatform::Relay(AndroidNotificationsPlatform* platform, std::weak_ptr<int> alive,
                                         const Platform::Notifications::DeliveredNotification& data) {
    // data is a reference that may not outlive this call, so its contents are wrapped before the
    // work is posted.
    std::shared_ptr<IGameNotification> notification =
        std::make_shared<AndroidGameNotification>(data.Notification, data.Id, data.Channel);
    // The raw platform pointer is followed only when the token can still be locked. The capture is
    // weak because a strong one would keep the token alive past Dispose.
    auto raise = [platform, alive, notification] {
        if (alive.lock()) platform->_notificationReceived.Emit(notification);
    };
    if (Platform::MainThread::IsCurrent())
        raise();
    else
        Platform::MainThread::Post(std::move(raise));
}

}  // namespace Korvashane::Core::Notifications::Android
