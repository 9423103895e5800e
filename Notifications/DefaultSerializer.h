#pragma once
// The pending list in one binary file (little-endian; texts as a LEB128 byte count and UTF-8):
//   version u8 (1) | count i32 | per record: has id u8, [id i32], title, body, subtitle,
//   group, [data when version != 0], has badge u8, [badge i32], delivery time i64 ticks
//   (100 ns since 0001-01-01, read back as local time).
// A file that does not hold exactly what its counts and lengths say is discarded with a
// warning and reads as no list.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "Notifications/IPendingNotificationsSerializer.h"

namespace Korvashane::Core::Notifications {

class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    // No pending list is worth more than this; a larger file is refused unread.
    static constexpr std::uintmax_t MaximumFileSize = 1 << 20;

    explicit DefaultSerializer(std::filesystem::path filename);

    // Replaces the file as a whole; raises Platform::IOException when it cannot be written.
    void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(
        IGameNotificationsPlatform& platform) override;

    // The file's bytes for a list, and a list from bytes (none when they are not a valid file).
    static std::vector<std::uint8_t> Encode(const std::vector<std::shared_ptr<PendingNotification>>& notifications);
    static std::optional<std::vector<std::shared_ptr<IGameNotification>>> Decode(std::span<const std::uint8_t> bytes,
                                                                                 IGameNotificationsPlatform& platform);

private:
    std::filesystem::path filename;
};

}  // namespace Korvashane::Core::Notifications
