/*
 * Writes the pending list through a Writer that appends to one byte vector, and reads it back
 * through a Reader whose position moves forward through the bytes. Encode and Decode must
 * therefore treat the fields in the same order. The Reader checks the remaining size before it
 * takes bytes, and a failed check throws BadFile, which Decode turns into a warning and no list.
 * Serialize and Deserialize add the file access around them.
 */
#include "Notifications/DefaultSerializer.h"

#include <chrono>
#include <limits>
#include <optional>
#include <system_error>

#include "Platform/Core/Log.h"
#include "Platform/Storage/Files.h"

namespace Korvashane::Core::Notifications {
namespace {

// 0001-01-01 00:00:00 to 1970-01-01 00:00:00, in ticks of 100 ns.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
// 9999-12-31 23:59:59.9999999, the last tick a date can hold.
constexpr std::int64_t kMaximumTicks = 3155378975999999999LL;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Thrown inside Decode only, where a record runs past the end of the file.
struct BadFile {
    const char* why;
};

class Writer {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    // The length goes out in groups of seven bits, lowest first, with the high bit set while more
    // follow: 300 becomes 0xAC 0x02. The loop runs once for an empty text too, which therefore
    // takes one byte, 0x00.
    void Text(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t group = length & 0x7F;
            length >>= 7;
            Byte(length != 0 ? group | 0x80 : group);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> bytes;

private:
    // Lowest byte first by shifting, so the machine's own byte order plays no part: 258 in four
    // bytes is 02 01 00 00.
    void Little(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    std::size_t Remaining() const { return _bytes.size() - _at; }
    std::uint8_t Byte() {
        Need(1);
        return _bytes[_at++];
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4))); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little(8)); }
    std::string Text() {
        // At most five groups, and the length must fit a signed 32-bit count.
        std::uint64_t length = 0;
        // The groups are joined again by shifting: 0xAC 0x02 gives 44 + (2 << 7) = 300. The fifth
        // group sits at shift 28; if it still has its high bit set, the next round throws instead
        // of shifting further.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw BadFile{"a text length is malformed"};
            const auto group = Byte();
            length |= static_cast<std::uint64_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        // Five groups can hold 35 bits, more than a 32-bit count, hence the 64-bit length.
        // Comparing with Remaining before the string is built keeps a false length from reading
        // past the span or asking for a huge allocation.
        if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) || length > Remaining())
            throw BadFile{"a text is longer than the file"};
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _at), static_cast<std::size_t>(length));
        _at += static_cast<std::size_t>(length);
        return text;
    }

private:
    void Need(std::size_t count) const {
        if (Remaining() < count) throw BadFile{"the file ends inside a record"};
    }
    std::uint64_t Little(int width) {
        Need(static_cast<std::size_t>(width));
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(_bytes[_at++]) << (8 * i);
        return value;
    }
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

// Floors rather than truncates, so a time before 1970 that falls between two ticks goes to the
// earlier one. One second past 1970-01-01 gives 621355968010000000.
std::int64_t ToTicks(LocalDateTime time) {
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

// A date the file may hold but a time point cannot (before 1678 or after 2262) is refused
// rather than wrapped into another date.
LocalDateTime FromTicks(std::int64_t ticks) {
    // Checked before the subtraction, which could otherwise overflow for a very negative value.
    if (ticks < 0 || ticks > kMaximumTicks) throw BadFile{"a delivery time is not a date"};
    const auto sinceEpoch = Ticks(ticks - kUnixEpochTicks);
    constexpr auto limit = std::chrono::duration_cast<Ticks>(LocalDateTime::duration::max());
    // The comparison is made in ticks, because converting to the time point's own duration first
    // could already overflow.
    if (sinceEpoch > limit || sinceEpoch < -limit) throw BadFile{"a delivery time is out of range"};
    return LocalDateTime(std::chrono::duration_cast<LocalDateTime::duration>(sinceEpoch));
}

// The fewest bytes one record takes: has id, four empty texts, has badge and the time.
constexpr std::size_t kSmallestRecord = 1 + 4 + 1 + 8;

}  // namespace

DefaultSerializer::DefaultSerializer(std::filesystem::path filename) : filename(std::move(filename)) {}

std::vector<std::uint8_t> DefaultSerializer::Encode(
    const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    Writer w;
    w.Byte(1);
    w.Int32(static_cast<std::int32_t>(notifications.size()));
    for (const auto& pending : notifications) {
        const auto& n = *pending->Notification;
        const auto id = n.Id();
        w.Byte(id ? 1 : 0);
        if (id) w.Int32(*id);
        w.Text(n.Title());
        w.Text(n.Body());
        w.Text(n.Subtitle().value_or(""));
        w.Text(n.Group());
        w.Text(n.Data());
        const auto badge = n.BadgeNumber();
        w.Byte(badge ? 1 : 0);
        if (badge) w.Int32(*badge);
        // The record has no flag for a missing time; it is stored as 1970-01-01 and comes back as
        // that date, not as none.
        w.Int64(ToTicks(n.DeliveryTime().value_or(LocalDateTime{})));
    }
    return std::move(w.bytes);
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Decode(
    std::span<const std::uint8_t> bytes, IGameNotificationsPlatform& platform) {
    try {
        Reader r(bytes);
        const auto version = r.Byte();
        const auto count = r.Int32();
        // Bounds the count before the loop creates notifications: 28 remaining bytes allow at most
        // 2 records, so a count of 3 fails here. The bound is loose for version 1, which has a
        // fifth text, and the Reader's own checks catch the rest.
        if (count < 0 || static_cast<std::size_t>(count) > r.Remaining() / kSmallestRecord)
            throw BadFile{"its record count does not fit its size"};
        std::vector<std::shared_ptr<IGameNotification>> notifications;
        for (std::int32_t i = 0; i < count; ++i) {
            auto n = platform.CreateNotification();
            if (r.Byte() != 0) n->SetId(r.Int32());
            n->SetTitle(r.Text());
            n->SetBody(r.Text());
            n->SetSubtitle(r.Text());
            n->SetGroup(r.Text());
            // Version 0 records have no data text; reading one would shift the fields after it.
            if (version != 0) n->SetData(r.Text());
            if (r.Byte() != 0) n->SetBadgeNumber(r.Int32());
            n->SetDeliveryTime(FromTicks(r.Int64()));
            notifications.push_back(std::move(n));
        }
        if (r.Remaining() != 0) throw BadFile{"bytes follow its last record"};
        return notifications;
    } catch (const BadFile& bad) {
        Platform::Log::Warning(std::string("The pending notifications file is discarded: ") + bad.why);
        return std::nullopt;
    }
}

void DefaultSerializer::Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    Platform::Storage::WriteFileAtomically(filename, Encode(notifications));
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>> DefaultSerializer::Deserialize(
    IGameNotificationsPlatform& platform) {
    using Outcome = Platform::Storage::DataFileRead::Outcome;
    auto read = Platform::Storage::ReadDataFile(filename, MaximumFileSize);
    if (read.outcome == Outcome::Missing) return std::nullopt;
    if (read.outcome == Outcome::TooLarge) {
        Platform::Log::Warning("The pending notifications file is discarded: it is larger than any pending list");
        return std::nullopt;
    }
    if (!read) {
        Platform::Log::Warning("The pending notifications file is discarded: " + read.problem);
        return std::nullopt;
    }
    // The span borrows read.text, which lives until Decode has returned.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.text.data());
    return Decode(std::span<const std::uint8_t>(bytes, read.text.size()), platform);
}

}  // namespace Korvashane::Core::Notifications
