/*
 * Feeds the limited JSON parsers text that is too deep, too large or malformed and checks the
 * FormatException that refuses it, next to input at or under a limit that must still load. Nested
 * builds the bracket runs, and MessageOf turns the thrown message into a string the tests can
 * search. The last test goes through ParseJson instead, where a refusal arrives as an empty result
 * and a logged warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/Exceptions.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/JsonLimits.h"
#include "Tests/Support/LogCapture.h"

namespace HostileInputTests {
namespace {

using namespace Platform::Storage;

// Nested(3) gives "[[[]]]". From depth 2 on, the outermost array holds exactly one element, hence
// the size of 1 expected at the limit.
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// Accepted text records a failure and returns an empty string, so a caller's search for the
// expected words fails as well. An exception of another type passes through and fails the test.
std::string MessageOf(std::string_view text) {
    try {
        (void)ParseLimitedOrderedJson(text);
    } catch (const Platform::FormatException& e) {
        return e.what();
    }
    ADD_FAILURE() << "the text was accepted";
    return {};
}

TEST(JsonLimits, NestingPastTheLimitIsRefusedWithoutRecursingAndTheLimitItselfIsAccepted) {
    EXPECT_EQ(ParseLimitedJson(Nested(JsonLimits::MaxDepth)).size(), 1u);
    EXPECT_NE(MessageOf(Nested(JsonLimits::MaxDepth + 1)).find("nested deeper than 64 levels"), std::string::npos);
    // Deep enough to exhaust any stack that walked it.
    EXPECT_NE(MessageOf(Nested(1'000'000)).find("nested deeper"), std::string::npos);
    std::string objects;
    // None of these objects is ever closed, so the text is malformed too; expecting the depth
    // message means the depth is reported before the missing end is.
    for (int i = 0; i < 100'000; ++i) objects += "{\"a\":";
    EXPECT_NE(MessageOf(objects).find("nested deeper"), std::string::npos);
    // Brackets inside texts are not nesting.
    EXPECT_EQ(ParseLimitedJson("[\"" + std::string(1000, '[') + "\"]").size(), 1u);
}

TEST(JsonLimits, TextLargerThanTheLimitIsRefusedBeforeParsing) {
    JsonLimits limits;
    // The two texts are 9 and 11 bytes long, one on either side of the limit.
    limits.maxBytes = 10;
    EXPECT_NO_THROW((void)ParseLimitedJson("[1,2,3,4]", limits));
    EXPECT_THROW((void)ParseLimitedJson("[1,2,3,4,5]", limits), Platform::FormatException);
}

TEST(JsonLimits, ASyntaxErrorNeverQuotesMoreThanAShortPrefixOfTheText) {
    // A raw control character is not allowed in a JSON string, so the error appears only after a
    // million valid bytes that a message could have quoted.
    const std::string huge = "[\"" + std::string(1'000'000, 'x') + "\x01\"]";
    const auto message = MessageOf(huge);
    EXPECT_FALSE(message.empty());
    EXPECT_LE(message.size(), JsonLimits::ErrorLength + 3);
}

TEST(JsonLimits, OrderedDocumentsKeepKeyOrderAndALaterDuplicateReplacesTheValueInPlace) {
    // The second "b" changes 1 to 3 but stays in first place, ahead of "a".
    auto document = ParseLimitedOrderedJson(R"({"b":1,"a":{"y":[1,{"z":null}],"x":2.5},"b":3,"c":"t"})");
    EXPECT_EQ(document.dump(), R"({"b":3,"a":{"y":[1,{"z":null}],"x":2.5},"c":"t"})");
    EXPECT_EQ(ParseLimitedJson("\"text\""), "text");
    // A trailing comma, a second document after the first and an empty text are each refused.
    EXPECT_THROW((void)ParseLimitedJson("[1,]"), Platform::FormatException);
    EXPECT_THROW((void)ParseLimitedJson("{} {}"), Platform::FormatException);
    EXPECT_THROW((void)ParseLimitedJson(""), Platform::FormatException);
}

TEST(JsonLimits, AnOrderedObjectWithManyKeysLoads) {
    std::string text = "{";
    // An ordered_json object finds a key by scanning, so checking every new key that way would
    // cost about 1.8 billion comparisons for 60,000 keys.
    for (int i = 0; i < 60'000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    auto document = ParseLimitedOrderedJson(text);
    ASSERT_EQ(document.size(), 60'000u);
    EXPECT_EQ(document.begin().key(), "k0");
    EXPECT_EQ(document["k59999"], 59999);
}

TEST(JsonLimits, ExcerptsAreShortAndNeverCutACharacterInTwo) {
    EXPECT_EQ(TextExcerpt("short"), "short");
    // The two-byte character fills bytes 48 and 49. Cutting after 48 would leave C3 without its
    // A9, so the whole character is dropped.
    const auto cut = TextExcerpt(std::string(47, 'a') + "\xC3\xA9tail");
    EXPECT_EQ(cut, std::string(47, 'a') + "...");
    EXPECT_EQ(JsonExcerpt(nlohmann::json(std::string(1'000'000, 'v'))).size(), JsonLimits::ExcerptLength + 5);
    EXPECT_EQ(JsonExcerpt(nlohmann::json::array({1, 2, 3})), "an array of 3 items");
    EXPECT_EQ(JsonExcerpt(nlohmann::ordered_json(12)), "12");
}

TEST(JsonLimits, ResourcesAndSettingsFilesRefuseDeepDocumentsWithAWarning) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(ParseJson(Nested(100'000), "palette.json"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Could not parse palette.json: nested deeper"));
}

}  // namespace
}  // namespace HostileInputTests
