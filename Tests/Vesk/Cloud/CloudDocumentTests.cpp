/*
 * Checks both directions of cloud document data: drafts that serialize into nested maps, and typed
 * reads that turn stored fields back into values. Reads are tested together with the log, since a
 * missing field must give the default silently while one that cannot be converted gives the
 * default and a warning. The documents are built in memory from snapshots, so these tests need no
 * cloud server. The last test covers the limits of the supported time range in both directions.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Tests/Support/LogCapture.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocument.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudDocumentDraft.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraftExtentions.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace VeskCloudTests {
namespace {

namespace VC = Korvashane::Vesk::Core::Cloud;
using Platform::Cloud::DocumentSnapshot;
using Platform::Cloud::ListValue;
using Platform::Cloud::MapValue;
using Platform::Cloud::SnapshotMetadata;
using Platform::Cloud::Timestamp;
using Platform::Cloud::Value;

// Wraps the fields in a snapshot with a fixed path and a default time, so a test states only the
// fields and, where it matters, the metadata.
VC::CloudDocument Document(MapValue fields, SnapshotMetadata metadata = {}) {
    return VC::CloudDocument(std::make_shared<DocumentSnapshot>("c/doc", std::move(fields), Timestamp(), metadata));
}

// A dot in a text name is part of the key, while a list of names describes a path through nested
// maps. "a.b" and the path a, b are therefore separate entries in one draft.
TEST(CloudDocumentDraftTests, TextNamesStayWholeAndListPathsNest) {
    VC::CloudDocumentDraft draft("c", "d");
    draft.SetValue("a.b", 1);
    draft.SetValue("a.b", 2);
    draft.SetValue(std::vector<std::string>{"a", "b"}, 1);
    draft.SetValue(std::vector<std::string>{"a", "b"}, 2);
    VC::IDocumentDraftExtentions::SetValueIf(draft, "skipped", 1, false);
    VC::IDocumentDraftExtentions::SetValueIf(draft, "kept", 1, true);
    // The two forms treat a repeated write differently. The text name "a.b" was given 1 and then 2
    // and keeps 1, while the path a, b was given the same values and ends with 2. SetValueIf with
    // false leaves no key at all.
    EXPECT_EQ(draft.Serialize(), (MapValue{{"a.b", 1}, {"a", MapValue{{"b", 2}}}, {"kept", 1}}));

    // Written with try and catch instead of EXPECT_THROW because the message is checked too. The
    // node "a" already has the child "b", so it cannot take a value of its own; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        draft.SetValue(std::vector<std::string>{"a"}, 3);
        ADD_FAILURE();
    } catch (const Platform::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Set value is not supported on intermediate node!");
    }
    try {
        draft.SetValue(std::vector<std::string>{}, 3);
        ADD_FAILURE();
    } catch (const Platform::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Path can not be empty!");
    }
}

TEST(CloudDocumentDraftTests, GraphRefusesAbsentNodesAndKeepsTheFirstOfAnId) {
    VC::Graph graph;
    EXPECT_THROW(graph.AddNode(nullptr), Platform::ArgumentNullException);
    EXPECT_TRUE(graph.AddNode(std::make_shared<VC::Node>("x")));
    // A duplicate id is refused by the return value, not by an exception, unlike the null node
    // above.
    EXPECT_FALSE(graph.AddNode(std::make_shared<VC::Node>("x")));
    EXPECT_TRUE(graph.ToDictionary().empty()) << "a node without value or children adds nothing";
    // The node x exists but has no child y: a path that breaks off part of the way gives null and
    // does not throw.
    EXPECT_EQ(graph.FindNode({"x", "y"}), nullptr);
}

// The table goes through all four combinations of the two flags; either one alone is enough to
// make a document dirty.
TEST(CloudDocumentTests, DirtyWhenPendingWritesOrServedFromCache) {
    struct Case {
        bool pending, cache, dirty;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) EXPECT_EQ(Document({}, {c.pending, c.cache}).IsDirty(), c.dirty);
    EXPECT_THROW(VC::CloudDocument(nullptr), Platform::ArgumentNullException);
}

TEST(CloudDocumentTests, TypedReadsGiveTheDefaultWhenMissingAndWarnWhenTheyCannotConvert) {
    // The fields are chosen for the conversions below: 1 << 40 is 1,099,511,627,776 and does not
    // fit in 32 bits, 1.5 has no exact integer, and "at" has a fraction just under a full second.
    auto doc = Document({{"text", "abc"},
                         {"n", 7},
                         {"big", std::int64_t{1} << 40},
                         {"d", 1.5},
                         {"flag", true},
                         {"at", Timestamp(1'700'000'000, 999'000'000)},
                         {"pending", Value::ServerTimestamp()},
                         {"rewards", ListValue{MapValue{{"amount", 1}}, MapValue{{"amount", 2}}}},
                         {"game", MapValue{{"data", "{}"}}}});
    TestSupport::LogCapture log;
    EXPECT_EQ(doc.GetValue("missing", std::int32_t{5}), 5);
    EXPECT_EQ(doc.GetValue("pending", std::int64_t{3}), 3) << "an unfilled server time is no value";
    // Checked before any failing read, so it shows that the missing field and the unfilled server
    // time were both passed over without a warning.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u);

    EXPECT_EQ(doc.GetValue("n", std::int32_t{0}), 7);
    EXPECT_EQ(doc.GetValue("n", 0.0), 7.0);
    EXPECT_EQ(doc.GetValue("big", std::int64_t{0}), std::int64_t{1} << 40);
    EXPECT_EQ(doc.GetValue("flag", false), true);
    // When reading, a dot does step into a nested map, unlike a text name given to a draft.
    EXPECT_EQ(doc.GetValue("game.data", ""), "{}");
    EXPECT_TRUE(doc.HasValue("game.data"));
    EXPECT_FALSE(doc.HasValue("game.other"));
    EXPECT_EQ(doc.GetValue("rewards", std::vector<MapValue>{}).size(), 2u);
    EXPECT_EQ(doc.GetValue("d", Value()).AsDouble(), 1.5);
    // The 999,000,000 nanoseconds are cut off, not rounded up to 1,700,000,001; the DateTime read
    // on the next line keeps them.
    EXPECT_EQ(doc.GetTimestamp("at", 0), 1'700'000'000);
    EXPECT_EQ(doc.GetDateTime("at", {}), Timestamp(1'700'000'000, 999'000'000).ToTimePoint());

    // From here five reads fail, one line each: text as a number, a value too large for 32 bits,
    // 1.5 as an integer, text as a timestamp and a plain number as a date. The defaults differ
    // from the stored values, so a wrong conversion would show.
    EXPECT_EQ(doc.GetValue("text", std::int32_t{-1}), -1);
    EXPECT_EQ(doc.GetValue("big", std::int32_t{-1}), -1);
    EXPECT_EQ(doc.GetValue("d", std::int64_t{-1}), -1);
    EXPECT_EQ(doc.GetTimestamp("text", 9), 9);
    EXPECT_EQ(doc.GetDateTime("n", {}), std::chrono::system_clock::time_point{});
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].text.find("Get value error: "), std::string::npos);
    EXPECT_EQ(lines[0].text.back(), '!');
    EXPECT_NE(lines[3].text.find("Get timestamp error: "), std::string::npos);
    EXPECT_NE(lines[4].text.find("Get DateTime error: "), std::string::npos);
}

TEST(CloudDocumentTests, TimesAtTheEdgesOfTheYears1To9999KeepTheirSecondsAndNeverWrap) {
    using Korvashane::Vesk::Core::UnixTime;
    auto last = VC::CloudTime::ToCloudTimestamp(UnixTime::MaxTimestamp);
    auto first = VC::CloudTime::ToCloudTimestamp(UnixTime::MinTimestamp);
    EXPECT_EQ(last.AsTimestamp(), Timestamp(UnixTime::MaxTimestamp, 0));
    EXPECT_EQ(first.AsTimestamp(), Timestamp(UnixTime::MinTimestamp, 0));
    // Writing refuses a time one second past the end with an exception, whereas reading such a
    // time below gives the default and a warning.
    EXPECT_THROW(VC::CloudTime::ToCloudTimestamp(UnixTime::MaxTimestamp + 1), Platform::ArgumentOutOfRangeException);

    // "beyond" is built directly as a Timestamp, since ToCloudTimestamp would throw for it.
    auto doc = Document({{"last", last}, {"first", first}, {"beyond", Timestamp(UnixTime::MaxTimestamp + 1, 0)}});
    TestSupport::LogCapture log;
    EXPECT_EQ(doc.GetTimestamp("last", 0), UnixTime::MaxTimestamp);
    EXPECT_EQ(doc.GetTimestamp("first", 0), UnixTime::MinTimestamp);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u);
    EXPECT_EQ(doc.GetTimestamp("beyond", 7), 7);
    // A system time cannot hold the year 9999: the default, with the warning.
    auto fallback = std::chrono::system_clock::time_point(std::chrono::seconds(1));
    // With 64-bit nanosecond ticks, a system clock reaches only to about the year 2262. The
    // fallback is one second after the epoch, so it cannot be mistaken for a default time point.
    EXPECT_EQ(doc.GetDateTime("last", fallback), fallback);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("Get timestamp error: "), std::string::npos);
    EXPECT_NE(lines[1].text.find("Get DateTime error: "), std::string::npos);
}

}  // namespace
}  // namespace VeskCloudTests
