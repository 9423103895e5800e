/*
 * Builds a channel by taking over the texts and flags, then converts the vibration pattern value
 * by value; a value that does not fit throws from the constructor, so no channel with a partial
 * pattern comes to exist.
 */
#include "Notifications/GameNotificationChannel.h"

#include <limits>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Core::Notifications {

GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description,
                                                 NotificationStyle style, bool showsBadge, bool showLights,
                                                 bool vibrates, bool highPriority, PrivacyMode privacy,
                                                 std::optional<std::vector<std::int64_t>> vibrationPattern)
    : Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      ShowsBadge(showsBadge),
      ShowLights(showLights),
      Vibrates(vibrates),
      HighPriority(highPriority),
      Style(style),
      Privacy(privacy) {
    if (!vibrationPattern) return;
    // Set before the loop, so a given but empty pattern stays an empty pattern and does not turn
    // into none, the device's default.
    VibrationPattern.emplace();
    for (auto value : *vibrationPattern) {
        // 3000000000 is refused here; the cast alone would make it -1294967296.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            throw Platform::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'vibrationPattern')");
        VibrationPattern->push_back(static_cast<std::int32_t>(value));
    }
}

}  // namespace Korvashane::Core::Notifications
