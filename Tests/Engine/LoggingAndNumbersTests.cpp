/*
 * Checks which log lines are written and how, and how numbers are grouped for display. KVLog has a
 * static switch: with it off, developer messages and warnings are dropped, while public lines and
 * errors still come out. The log tests set that switch where it matters and read the captured
 * lines back. The number tests compare text for values at the limits of their types.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Tests/Support/LogCapture.h"

using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Logging::KVLog;
using Platform::LogLevel;

namespace {

// The switch outlives a single test, so its value is saved before each test and restored
// afterwards.
class KVLogTests : public ::testing::Test {
protected:
    void SetUp() override { wasActive = KVLog::IsLoggerActive(); }
    void TearDown() override { KVLog::SetLoggerActive(wasActive); }
    bool wasActive = false;
    TestSupport::LogCapture log;
};

}  // namespace

TEST_F(KVLogTests, ReleaseBuildsWriteOnlyPublicLines) {
    KVLog::SetLoggerActive(false);
    KVLog::LogMessage("dev");
    KVLog::LogWarning("dev");
    // The placeholders must come out unchanged, which shows that the text is not treated as a
    // format string.
    KVLog::LogPublicMessage("shown {0} %s");
    KVLog::LogPublicWarning("warned");
    KVLog::LogError("failed");
    auto lines = log.Lines();
    // ASSERT ends the test here on a mismatch, since the checks below index three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Message);
    EXPECT_EQ(lines[0].text, "[KV] shown {0} %s");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "[KV] warned");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "[KV] failed");
}

TEST_F(KVLogTests, DevelopmentBuildsWriteMessagesAndWarnings) {
    KVLog::SetLoggerActive(true);
    KVLog::LogMessage("m");
    KVLog::LogWarning("w");
    EXPECT_TRUE(log.Contains(LogLevel::Message, "[KV] m"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[KV] w"));
}

TEST_F(KVLogTests, ExceptionIsWrittenWithoutThePrefix) {
    KVLog::LogError(std::runtime_error("boom"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Exception);
    EXPECT_NE(lines[0].text.find("boom"), std::string::npos);
    EXPECT_EQ(lines[0].text.find("[KV]"), std::string::npos);
}

TEST(ReadableNumberTests, GroupsDigitsEveryThreeIncludingNegatives) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The minus sign does not count as a digit, so -123 gets no comma. INT64_MIN has no positive
    // counterpart in its type, so simply negating it would overflow.
    for (auto c : {Case{0, "0"}, Case{100, "100"}, Case{999, "999"}, Case{1000, "1,000"}, Case{10000, "10,000"},
                   Case{1234567, "1,234,567"}, Case{-123, "-123"}, Case{-1234, "-1,234"}, Case{-100000, "-100,000"},
                   Case{5000000000, "5,000,000,000"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(LocalizationsExtentions::ToReadableNumber(c.value), c.text);
    }
    EXPECT_EQ(LocalizationsExtentions::ToReadableNumber(std::int32_t{-2147483647 - 1}), "-2,147,483,648");
    // Floats lose their fraction towards zero, and a value too large for a 32-bit integer is held
    // at the maximum, as 1e20f shows.
    EXPECT_EQ(LocalizationsExtentions::ToReadableNumber(1234.9f), "1,234");
    EXPECT_EQ(LocalizationsExtentions::ToReadableNumber(-1234.9f), "-1,234");
    EXPECT_EQ(LocalizationsExtentions::ToReadableNumber(1e20f), "2,147,483,647");
    // Groups are counted from the right, so the odd character of the seven stands alone in front.
    EXPECT_EQ(LocalizationsExtentions::InsertDots("abcdefg", 2), "a,bc,de,fg");
}
