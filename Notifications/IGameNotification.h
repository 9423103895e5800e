#pragma once
// One local notification as the game sees it, whatever the device's notification service.
// A delivery time is a local date and time (its UTC fields read as the local clock).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Korvashane::Core::Notifications {

using LocalDateTime = std::chrono::system_clock::time_point;

class IGameNotification {
public:
    virtual ~IGameNotification() = default;
    virtual std::optional<std::int32_t> Id() const = 0;
    virtual void SetId(std::optional<std::int32_t> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(std::optional<std::string> subtitle) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(std::string data) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<std::int32_t> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<std::int32_t> badgeNumber) = 0;
    virtual std::optional<LocalDateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) = 0;
    virtual bool Scheduled() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
    virtual void SetLayoutResId(std::string layout) = 0;
};

}  // namespace Korvashane::Core::Notifications
