#pragma once
// A channel the game's notifications are sent on, as the device registers it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvashane::Core::Notifications {

struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = false;
    bool ShowLights = false;
    bool Vibrates = false;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Default;
    PrivacyMode Privacy = PrivacyMode::Private;
    // Milliseconds; none for the device's default.
    std::optional<std::vector<std::int32_t>> VibrationPattern;

    // The pattern is narrowed to 32 bits per value (out-of-range values are refused with
    // ArgumentOutOfRangeException rather than wrapped into a different pattern).
    GameNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                            std::optional<std::vector<std::int64_t>> vibrationPattern);
};

}  // namespace Korvashane::Core::Notifications
