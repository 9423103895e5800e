/*
 * Checks the byte format of the pending notifications list and how its reader treats damaged
 * input. Notifications are built through a platform object backed by a temporary device file,
 * encoded to bytes, and decoded through that same platform. Tests either compare the fields that
 * come back or corrupt the bytes by hand and expect an empty optional and a warning. The last test
 * goes through a real file, where each write must replace the one before.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "Notifications/Android/AndroidNotificationsPlatform.h"
#include "Notifications/DefaultSerializer.h"
#include "Tests/Notifications/NotificationsFixture.h"
#include "Tests/Support/LogCapture.h"

namespace NotificationsTests {
namespace {

using Korvashane::Core::Notifications::DefaultSerializer;
using Korvashane::Core::Notifications::IGameNotification;
using Korvashane::Core::Notifications::PendingNotification;
using Korvashane::Core::Notifications::Android::AndroidNotificationsPlatform;
using Bytes = std::vector<std::uint8_t>;

class SerializerTests : public NotificationsFixture {
protected:
    std::shared_ptr<PendingNotification> Pending(std::string title, std::optional<std::int32_t> id,
                                                 std::optional<std::int32_t> badge = std::nullopt) {
        auto n = platform->CreateNotification();
        n->SetId(id);
        n->SetTitle(std::move(title));
        n->SetBody("body");
        n->SetGroup("channel");
        n->SetData("data");
        n->SetBadgeNumber(badge);
        n->SetDeliveryTime(At(2026, 2, 1, 18, 58));
        return std::make_shared<PendingNotification>(n);
    }
    // An empty optional means the bytes were refused, which is a different answer from a list
    // without entries.
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Decode(const Bytes& bytes) {
        return DefaultSerializer::Decode(bytes, *platform);
    }
    // The two records differ in their optional fields: the first has an id and a badge, the second
    // has neither, so both forms of each presence mark are written.
    Bytes Sample() { return DefaultSerializer::Encode({Pending("first", 7, 3), Pending("second", std::nullopt)}); }

    // Built with the test object, before SetUp runs, so it can rely on the base class's dir but
    // not on the data folder path set there. It is destroyed before dir, so the folder outlives
    // the notification center that was given a file in it.
    std::unique_ptr<AndroidNotificationsPlatform> platform = std::make_unique<AndroidNotificationsPlatform>(
        std::make_shared<Platform::Notifications::NotificationCenter>(dir / "device.json"));
};

TEST_F(SerializerTests, AListIsWrittenAndReadBackFieldByField) {
    const auto bytes = Sample();
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 1);
    // The count takes four bytes, lowest first: 2 is stored as 2, 0, 0, 0.
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2] | bytes[3] | bytes[4], 0);

    auto read = Decode(bytes);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    const auto& first = *(*read)[0];
    EXPECT_EQ(first.Id(), 7);
    EXPECT_EQ(first.Title(), "first");
    EXPECT_EQ(first.Body(), "body");
    EXPECT_EQ(first.Group(), "channel");
    EXPECT_EQ(first.Data(), "data");
    EXPECT_EQ(first.BadgeNumber(), 3);
    EXPECT_EQ(first.DeliveryTime(), At(2026, 2, 1, 18, 58));
    // Reading a record back does not mark it as scheduled.
    EXPECT_FALSE(first.Scheduled());
    EXPECT_FALSE((*read)[1]->Id().has_value());
    EXPECT_FALSE((*read)[1]->BadgeNumber().has_value());
}

TEST_F(SerializerTests, ThreeHundredByteTitleHasATwoByteLengthPrefix) {
    const auto bytes = DefaultSerializer::Encode({Pending(std::string(300, 'x'), std::nullopt)});
    // version, count, has id, then the title's length.
    ASSERT_GT(bytes.size(), 8u);
    // The length is written seven bits at a time, lowest first, with the top bit set while more
    // follow. For 300 the low seven bits are 44 (0x2C), stored as 0xAC with the top bit, and 300
    // >> 7 leaves 2.
    EXPECT_EQ(bytes[6], 0xAC);
    EXPECT_EQ(bytes[7], 0x02);
    EXPECT_EQ(bytes[8], 'x');
    EXPECT_EQ((*Decode(bytes))[0]->Title(), std::string(300, 'x'));
}

TEST_F(SerializerTests, AFileOfTheFirstVersionHasNoDataField) {
    Bytes bytes{0, 1, 0, 0, 0, 1, 5, 0, 0, 0, 1, 't', 1, 'b', 0, 1, 'g', 0};
    // Ticks are 100 ns long, so 10,000,000 make a second. The first number is 1970-01-01, and 365
    // days later is the date that the test expects.
    const std::int64_t ticks = 621355968000000000LL + 10'000'000LL * 86'400 * 365;  // 1971-01-01
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(ticks >> (8 * i)));

    auto read = Decode(bytes);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0]->Id(), 5);
    EXPECT_EQ((*read)[0]->Title(), "t");
    EXPECT_EQ((*read)[0]->Group(), "g");
    EXPECT_EQ((*read)[0]->Data(), "");
    EXPECT_EQ((*read)[0]->DeliveryTime(), At(1971, 1, 1, 0, 0));
}

TEST_F(SerializerTests, TruncatedOversizedAndMalformedFilesAreRefusedWithAWarning) {
    const auto good = Sample();
    std::vector<std::pair<std::string, Bytes>> cases;
    // Starts at length 0, so an empty input must be refused with a warning too, not read as an
    // empty list.
    for (std::size_t length = 0; length < good.size(); ++length)
        cases.emplace_back("truncated to " + std::to_string(length), Bytes(good.begin(), good.begin() + length));
    auto withCount = [&](std::uint32_t count) {
        auto b = good;
        // Overwrites only the count in bytes 1 to 4, lowest byte first: 1000 becomes 0xE8, 0x03,
        // 0, 0. The two records behind it stay intact.
        for (int i = 0; i < 4; ++i) b[1 + i] = static_cast<std::uint8_t>(count >> (8 * i));
        return b;
    };
    cases.emplace_back("count beyond the file", withCount(1000));
    cases.emplace_back("count at the largest integer", withCount(0x7FFFFFFF));
    cases.emplace_back("negative count", withCount(0xFFFFFFFF));
    auto trailing = good;
    trailing.push_back(0);
    cases.emplace_back("a byte after the last record", trailing);
    // The three length bytes decode to 2,097,151, while only three bytes follow them.
    cases.emplace_back("a text longer than the file", Bytes{1, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0x7F, 0, 0, 0});
    // Five groups of seven bits already hold 35 bits, more than a 32-bit length needs, so a sixth
    // group is malformed even though its bits are zero.
    cases.emplace_back("a length of six groups",
                       Bytes{1, 1, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Bytes negativeTime{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Eight 0xFF bytes are -1 as a signed 64-bit number.
    for (int i = 0; i < 8; ++i) negativeTime.push_back(0xFF);
    cases.emplace_back("a negative delivery time", negativeTime);

    for (const auto& [name, bytes] : cases) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(Decode(bytes).has_value()) << name;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "pending notifications file is discarded")) << name;
    }
}

TEST_F(SerializerTests, RandomBytesNeverCrashTheReader) {
    Platform::Log::SetStderrEnabled(false);
    // The fixed seed gives the same inputs in every run, so a failing round can be repeated.
    std::mt19937 random(20261229);
    const auto good = Sample();
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes;
        if (round % 2 == 0) {
            bytes.resize(random() % 64);
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        } else {
            // A good file with a few bytes flipped reaches deeper into the records.
            bytes = good;
            for (int flips = 0; flips < 3; ++flips) bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(random());
        }
        auto read = Decode(bytes);
        // Changed bytes may still form a valid list, so either answer is accepted. A list that is
        // accepted cannot hold more records than the input has bytes.
        if (read) {
            EXPECT_LE(read->size(), bytes.size());
        }
    }
    Platform::Log::SetStderrEnabled(true);
}

TEST_F(SerializerTests, TheFileIsReplacedWholeAndALargeOrMissingOneReadsAsNoList) {
    const auto file = dir / "kv-notifications.bin";
    DefaultSerializer serializer(file);
    EXPECT_FALSE(serializer.Deserialize(*platform).has_value());

    serializer.Serialize({Pending("a", 1), Pending("b", 2)});
    serializer.Serialize({Pending("c", 3)});
    auto read = serializer.Deserialize(*platform);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0]->Title(), "c");

    // One byte over the limit. The temporary stream is closed at the end of this statement, so the
    // whole file is on disk before it is read.
    std::ofstream(file, std::ios::binary) << std::string(DefaultSerializer::MaximumFileSize + 1, '\0');
    TestSupport::LogCapture log;
    EXPECT_FALSE(serializer.Deserialize(*platform).has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "pending notifications file is discarded"));
}

}  // namespace
}  // namespace NotificationsTests
