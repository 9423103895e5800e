#pragma once
// A game notification over one record of the device's notification service, with the id the
// device gave it, the channel it is sent on (its group) and whether it was scheduled.
#include <optional>
#include <string>

#include "Notifications/IGameNotification.h"
#include "Platform/Notifications/DeviceNotification.h"

namespace Korvashane::Core::Notifications::Android {

class AndroidGameNotification : public IGameNotification {
public:
    // An empty record, not shown while the application is in the foreground.
    AndroidGameNotification();
    AndroidGameNotification(const Platform::Notifications::DeviceNotification& deliveredNotification,
                            std::int32_t deliveredId, std::string deliveredChannel);

    const Platform::Notifications::DeviceNotification& InternalNotification() const { return internalNotification; }
    const std::string& DeliveredChannel() const { return _deliveredChannel; }
    void SetDeliveredChannel(std::string channel) { _deliveredChannel = std::move(channel); }
    void OnScheduled();

    std::optional<std::int32_t> Id() const override { return _id; }
    void SetId(std::optional<std::int32_t> id) override { _id = id; }
    std::string Title() const override { return internalNotification.Title; }
    void SetTitle(std::string title) override { internalNotification.Title = std::move(title); }
    std::string Body() const override { return internalNotification.Text; }
    void SetBody(std::string body) override { internalNotification.Text = std::move(body); }
    // The device's records have no subtitle.
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    void SetSubtitle(std::optional<std::string>) override {}
    std::string Data() const override { return internalNotification.IntentData; }
    void SetData(std::string data) override { internalNotification.IntentData = std::move(data); }
    std::string Group() const override { return _deliveredChannel; }
    void SetGroup(std::string group) override { _deliveredChannel = std::move(group); }
    std::optional<std::int32_t> BadgeNumber() const override;
    void SetBadgeNumber(std::optional<std::int32_t> badgeNumber) override;
    std::optional<LocalDateTime> DeliveryTime() const override { return internalNotification.FireTime; }
    // ArgumentNullException naming "value" for none: a record always has a fire time.
    void SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) override;
    bool Scheduled() const override { return _scheduled; }
    void SetSmallIcon(std::string icon) override { internalNotification.SmallIcon = std::move(icon); }
    void SetLargeIcon(std::string icon) override { internalNotification.LargeIcon = std::move(icon); }
    void SetLayoutResId(std::string layout) override { internalNotification.CustomLayout = std::move(layout); }

private:
    Platform::Notifications::DeviceNotification internalNotification;
    std::optional<std::int32_t> _id;
    std::string _deliveredChannel;
    bool _scheduled = false;
};

}  // namespace Korvashane::Core::Notifications::Android
