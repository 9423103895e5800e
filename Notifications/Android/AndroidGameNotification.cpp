/*
 * Keeps title, body, badge and fire time in the wrapped device record, while id, channel and the
 * scheduled flag live beside it. Optional values of the game's interface are mapped onto the
 * record's plain fields here: a missing badge becomes -1, and a missing delivery time is refused.
 */
#include "Notifications/Android/AndroidGameNotification.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

namespace Korvashane::Core::Notifications::Android {

AndroidGameNotification::AndroidGameNotification() { internalNotification.ShowInForeground = false; }

AndroidGameNotification::AndroidGameNotification(
    const Platform::Notifications::DeviceNotification& deliveredNotification, std::int32_t deliveredId,
    std::string deliveredChannel)
    : internalNotification(deliveredNotification), _id(deliveredId), _deliveredChannel(std::move(deliveredChannel)) {}

void AndroidGameNotification::OnScheduled() {
#if defined(TESSALINE_DEVELOPMENT)
    if (_scheduled) Platform::Log::Error("A notification was scheduled twice");
#endif
    _scheduled = true;
}

std::optional<std::int32_t> AndroidGameNotification::BadgeNumber() const {
    // -1 stands for no badge, so a badge of 0 comes back as 0, not as none.
    if (internalNotification.Number == -1) return std::nullopt;
    return internalNotification.Number;
}

void AndroidGameNotification::SetBadgeNumber(std::optional<std::int32_t> badgeNumber) {
    internalNotification.Number = badgeNumber.value_or(-1);
}

void AndroidGameNotification::SetDeliveryTime(std::optional<LocalDateTime> deliveryTime) {
    if (!deliveryTime) throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'value')");
    internalNotification.FireTime = *deliveryTime;
}

}  // namespace Korvashane::Core::Notifications::Android
