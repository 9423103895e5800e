/*
 * Seeds five small documents under a freshly signed-in user and checks which ids a query returns
 * and in what order. Each case narrows the same collection, Ids runs the query and keeps only the
 * ids, and the lists are compared element by element, so order counts as much as membership.
 * Malformed queries must fail when run, malformed paths as soon as they are built.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Tests/Platform/Cloud/CloudTestFixture.h"

namespace CloudTests {
namespace {

using namespace Platform::Cloud;

class CloudQueryTests : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        auto uid = SignIn();
        days = app->Documents().Collection("vesk_users/" + uid + "/daily_challenges_results");
        auto batch = app->Documents().Batch();
        // id, day, progress, tag
        struct Row {
            const char* id;
            std::int64_t day;
            std::int32_t progress;
            const char* tag;
        } rows[] = {{"d1", 100, 10, "a"}, {"d2", 200, 100, "b"}, {"d3", 300, 50, "a"}, {"d4", 400, 100, "c"}};
        // Progress 100 is stored twice, in d2 and d4, so that ordering by it has a tie to break:
        // ascending gives d2 before d4, descending d4 before d2.
        for (const auto& r : rows)
            batch.Set(days->Document(r.id), {{"day", Timestamp::FromUnixSeconds(r.day)}, {"progress", r.progress}, {"tag", r.tag}});
        batch.Set(days->Document("d5"), {{"progress", 0}});  // no day, no tag
        Run(batch.Commit());
    }

    std::vector<std::string> Ids(const Query& query) {
        std::vector<std::string> ids;
        auto snapshot = Run(query.Get());
        for (const auto& d : snapshot.Documents()) ids.push_back(d.Id());
        return ids;
    }

    // Empty until SetUp knows the uid that its path contains; the tests dereference it without a
    // check.
    std::optional<CollectionReference> days;
};

TEST_F(CloudQueryTests, FiltersOrdersAndLimitSelectTheRightDocumentsInOrder) {
    using IdList = std::vector<std::string>;
    // The days are stored as timestamps, so a bound must be one too: a plain 0 is a number and
    // matches no day at all.
    auto t = [](std::int64_t s) { return Value(Timestamp::FromUnixSeconds(s)); };
    struct Case {
        const char* name;
        std::function<Query(const Query&)> narrow;
        IdList expected;
    } cases[] = {
        {"whole collection", [](const Query& q) { return q; }, {"d1", "d2", "d3", "d4", "d5"}},
        {"equal", [](const Query& q) { return q.WhereEqualTo("tag", "a"); }, {"d1", "d3"}},
        {"equal number across kinds", [](const Query& q) { return q.WhereEqualTo("progress", 100.0); }, {"d2", "d4"}},
        {"in", [](const Query& q) { return q.WhereIn("tag", {"b", "c", "z"}); }, {"d2", "d4"}},
        {"range", [&](const Query& q) { return q.WhereGreaterThanOrEqualTo("day", t(200)).WhereLessThanOrEqualTo("day", t(300)); },
         {"d2", "d3"}},
        {"range of another kind matches nothing", [](const Query& q) { return q.WhereGreaterThanOrEqualTo("day", 0); }, {}},
        {"ascending", [](const Query& q) { return q.OrderBy("progress"); }, {"d5", "d1", "d3", "d2", "d4"}},
        {"descending, ties by id", [](const Query& q) { return q.OrderBy("progress", Direction::Descending); },
         {"d4", "d2", "d3", "d1", "d5"}},
        {"order drops documents without the field", [](const Query& q) { return q.OrderBy("day", Direction::Descending); },
         {"d4", "d3", "d2", "d1"}},
        {"limit after order", [](const Query& q) { return q.OrderBy("day", Direction::Descending).Limit(2); }, {"d4", "d3"}},
        {"filter, order and limit",
         [&](const Query& q) { return q.WhereEqualTo("progress", 100).OrderBy("day").Limit(1); }, {"d2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(c.narrow(*days)), c.expected) << c.name;
}

TEST_F(CloudQueryTests, InvalidQueriesFailWithInvalidArgument) {
    // The queries are built outside the try block, so a bad one must not throw while being built;
    // its error has to come out of Run.
    for (const auto& query : {days->WhereIn("tag", {}), days->Limit(0), days->OrderBy("a..b")}) {
        try {
            Run(query.Get());
            ADD_FAILURE() << "accepted";
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Code(), CloudErrorCode::InvalidArgument);
        }
    }
    // These calls throw directly, with no task to run. A document id may be neither empty nor hold
    // a slash.
    EXPECT_THROW(days->Document("a/b"), CloudException);
    EXPECT_THROW(days->Document(""), CloudException);
    EXPECT_THROW(app->Documents().Collection("a/b"), CloudException);
}

}  // namespace
}  // namespace CloudTests
