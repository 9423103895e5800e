/*
 * Checks the stored form of booleans, 64-bit integers and lists in a preference store, and how
 * damaged or missing entries are read. Values written through PlayerPrefsPlus are inspected raw
 * with ReadBack(), and odd raw values are planted with Store() and then read through
 * PlayerPrefsPlus. Lists are one string in which each element is followed by a separator.
 */
#include <gtest/gtest.h>

#include "Engine/Scripts/PlayerPrefsPlus.h"
#include "Tests/Engine/PrefsFixture.h"
#include "Tests/Support/LogCapture.h"

using Korvashane::Engine::PlayerPrefsPlus;

class PlayerPrefsPlusTests : public EngineTests::PrefsFixture {};

TEST_F(PlayerPrefsPlusTests, BooleansAreOneAndZeroAndOnlyOneIsTrue) {
    PlayerPrefsPlus::SetBool("b", true);
    EXPECT_EQ(ReadBack().GetInt("b"), 1);
    PlayerPrefsPlus::SetBool("b", false);
    EXPECT_EQ(ReadBack().GetInt("b"), 0);
    Store().SetInt("two", 2);
    // The default applies to a missing key, not to an unexpected number, so a stored 2 reads as
    // false.
    EXPECT_FALSE(PlayerPrefsPlus::GetBool("two", true));
    EXPECT_TRUE(PlayerPrefsPlus::GetBool("missing", true));
}

TEST_F(PlayerPrefsPlusTests, LongsRoundTripAsDecimalTextSavedAtOnce) {
    for (std::int64_t value : {INT64_MIN, std::int64_t{-5}, std::int64_t{0}, INT64_MAX}) {
        PlayerPrefsPlus::SetLong("l", value);
        // The default of 1 is not among the tested values, so falling back to it could not pass
        // unnoticed.
        EXPECT_EQ(PlayerPrefsPlus::GetLong("l", 1), value);
        EXPECT_EQ(ReadBack().GetString("l"), std::to_string(value));
    }
}

TEST_F(PlayerPrefsPlusTests, MalformedLongReadsAsTheDefault) {
    struct Case {
        const char* stored;
        std::int64_t expected;
    };
    // The whole text must be a number within 64 bits; surrounding spaces and a leading plus are
    // accepted.
    for (auto c : {Case{"abc", 42}, Case{"", 42}, Case{"12x", 42}, Case{"99999999999999999999", 42}, Case{"-", 42},
                   Case{" 17 ", 17}, Case{"+8", 8}}) {
        Store().SetString("l", c.stored);
        EXPECT_EQ(PlayerPrefsPlus::GetLong("l", 42), c.expected) << c.stored;
    }
    EXPECT_EQ(PlayerPrefsPlus::GetLong("missing", -3), -3);
    // An entry stored as an integer is not converted: reading it as a long gives the default.
    Store().SetInt("int", 5);
    EXPECT_EQ(PlayerPrefsPlus::GetLong("int", 7), 7);
}

TEST_F(PlayerPrefsPlusTests, ListsEndEveryElementWithTheSeparator) {
    PlayerPrefsPlus::SetArray("s", std::vector<std::string>{"a", "b"});
    EXPECT_EQ(ReadBack().GetString("s"), "a|b|");
    PlayerPrefsPlus::SetIntArray("i", std::vector<std::int32_t>{-1, 2});
    EXPECT_EQ(ReadBack().GetString("i"), "-1|2|");
    PlayerPrefsPlus::SetLongArray("e", std::vector<std::int64_t>{});
    EXPECT_TRUE(ReadBack().HasKey("e"));
    // The default "x" tells a stored empty string from a missing key. The typed reader does not
    // make that distinction and returns nullopt.
    EXPECT_EQ(ReadBack().GetString("e", "x"), "");
    EXPECT_EQ(PlayerPrefsPlus::GetLongList("e"), std::nullopt);
    PlayerPrefsPlus::Append("new", "z");
    // Append adds to the existing text whatever its element type, so "z|" becomes "z|9|".
    PlayerPrefsPlus::AppendLong("new", 9);
    EXPECT_EQ(ReadBack().GetString("new"), "z|9|");
}

TEST_F(PlayerPrefsPlusTests, ReadersSkipEmptyPiecesAndCountBadNumbersAsZero) {
    Store().SetString("k", "3|x|5|");
    EXPECT_EQ(PlayerPrefsPlus::GetIntList("k"), (std::vector<std::int32_t>{3, 0, 5}));
    // Text made of separators alone gives an empty list, not nullopt.
    Store().SetString("k", "|||");
    EXPECT_EQ(PlayerPrefsPlus::GetIntList("k"), std::vector<std::int32_t>{});
    Store().SetString("k", "b||a|b");
    EXPECT_EQ(PlayerPrefsPlus::GetStringList("k"), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(PlayerPrefsPlus::GetStringSet("k"), (std::set<std::string>{"a", "b"}));
    // 4294967296 is 2^32, too large for 32 bits, so the int reader yields 0 while the long reader
    // keeps it. The repeated 7 collapses in a set.
    Store().SetString("k", "4294967296|7|7|");
    EXPECT_EQ(PlayerPrefsPlus::GetIntSet("k"), (std::set<std::int32_t>{0, 7}));
    EXPECT_EQ(PlayerPrefsPlus::GetLongSet("k"), (std::set<std::int64_t>{4294967296, 7}));
    EXPECT_EQ(PlayerPrefsPlus::GetStringList("missing"), std::nullopt);
}

TEST_F(PlayerPrefsPlusTests, AbsentArrayDeletesTheKey) {
    PlayerPrefsPlus::SetArray("s", std::vector<std::string>{"a"});
    PlayerPrefsPlus::SetArray("s", std::nullopt);
    EXPECT_EQ(PlayerPrefsPlus::GetStringList("s"), std::nullopt);
    EXPECT_FALSE(ReadBack().HasKey("s"));
}

TEST_F(PlayerPrefsPlusTests, AnElementHoldingTheSeparatorIsStoredAsGivenWithAnError) {
    TestSupport::LogCapture log;
    // The separator is not escaped, so these two elements are stored as text that splits into
    // three pieces. The write still happens, and the logged error names the key.
    PlayerPrefsPlus::SetArray("s", std::vector<std::string>{"a|b", "c"});
    EXPECT_EQ(ReadBack().GetString("s"), "a|b|c|");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "'s' contains the separator"));
    // Clearing the capture keeps the earlier error from satisfying the next check.
    log.Clear();
    PlayerPrefsPlus::Append("t", "x|y");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "'t' contains the separator"));
    log.Clear();
    PlayerPrefsPlus::SetArray("u", std::vector<std::string>{"plain"});
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u);
}
