/*
 * Checks what a client may store and what it gets back: merging, value kinds, server time, batches
 * and the rules that decide who may touch a path. The fixture's tests sign in, send writes through
 * the client to the emulated server and mostly read the documents back, so they judge the stored
 * result as well as the answer. Other tests call the security rules, the JSON form or the SQLite
 * storage directly, to try ids, texts and failures without a client in between. The season rule is
 * tested both ways: first as a table of ids and entries, then through the server, where the entry
 * judged is the one the write would leave behind.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/Fields.h"
#include "Platform/Cloud/SQLiteServerStorage.h"
#include "Platform/Cloud/ValueJson.h"
#include "Platform/Core/Time.h"
#include "Tests/Platform/Cloud/CloudTestFixture.h"

namespace CloudTests {
namespace {

using namespace Platform::Cloud;

class CloudDocumentTests : public CloudFixture {
protected:
    // Signing in gives every test a uid of its own, and items then names a collection inside that
    // user's tree, which the default rules let this client read and write.
    void SetUp() override {
        CloudFixture::SetUp();
        uid = SignIn();
        items = "vesk_users/" + uid + "/inventory";
    }
    DocumentSnapshot Read(const std::string& path) { return Run(app->Documents().Document(path).Get()); }
    // Waits for the write to finish, and a refused write throws out of Run, so a test that goes on
    // to read knows the write was accepted. Without options the whole document is replaced.
    void Write(const std::string& path, MapValue fields, SetOptions options = SetOptions::Overwrite) {
        Run(app->Documents().Document(path).Set(std::move(fields), options));
    }
    std::string uid;
    std::string items;
};

TEST_F(CloudDocumentTests, MergeSetsNestedMapsFieldByFieldWhileOverwriteReplacesTheDocument) {
    auto path = "vesk_users/" + uid;
    Write(path, {{"name", "Ann"}, {"stats", MapValue{{"game", MapValue{{"wins", 1}, {"losses", 2}}}}}});

    // The merge goes down through the maps: wins changes from 1 to 5, while losses, two levels
    // deep and not mentioned, keeps its 2. A merge that replaced the top-level field stats as a
    // whole would lose it.
    Write(path, {{"stats", MapValue{{"game", MapValue{{"wins", 5}}}}}, {"country", "NL"}}, SetOptions::MergeAll);
    auto merged = Read(path);
    EXPECT_EQ(merged.GetField("name")->AsString(), "Ann");
    EXPECT_EQ(merged.GetField("stats.game.wins")->AsInt64(), 5);
    EXPECT_EQ(merged.GetField("stats.game.losses")->AsInt64(), 2);
    EXPECT_EQ(merged.GetField("country")->AsString(), "NL");

    // The same shape of write without MergeAll leaves nothing but stats.game.wins, so both the
    // name and the nested losses are gone.
    Write(path, {{"stats", MapValue{{"game", MapValue{{"wins", 7}}}}}});
    auto replaced = Read(path);
    EXPECT_FALSE(replaced.ContainsField("name"));
    EXPECT_FALSE(replaced.ContainsField("stats.game.losses"));
    EXPECT_EQ(replaced.GetField("stats.game.wins")->AsInt64(), 7);
}

TEST_F(CloudDocumentTests, ValuesComeBackAsTheKindTheyWereWrittenAs) {
    // The values sit at the edges between kinds: 2.0 is a double without a fraction, and 1 << 40
    // is 1,099,511,627,776, too large for 32 bits. A stored form that kept only the digits would
    // mix up 2.0 with the integer 2.
    MapValue fields{{"text", "é"},        {"flag", true},     {"small", std::int32_t{-3}},
                    {"big", std::int64_t{1} << 40}, {"whole", 2.0},  {"time", Timestamp(1700000000, 5)},
                    {"list", ListValue{MapValue{{"a", 1}}, MapValue{{"b", 2.5}}}}};
    Write(items + "/x", fields);
    auto read = Read(items + "/x");
    EXPECT_EQ(read.Fields(), fields);
    EXPECT_EQ(read.GetField("whole")->Kind(), ValueKind::Double);
    EXPECT_EQ(read.GetField("big")->Kind(), ValueKind::Integer);
    EXPECT_EQ(read.GetField("time")->AsTimestamp(), Timestamp(1700000000, 5));
    EXPECT_EQ(read.GetField("list")->AsList()[1].AsMap().at("b").AsDouble(), 2.5);
    // Asking for the wrong kind throws and does not convert.
    EXPECT_THROW(read.GetField("text")->AsInt64(), CloudException);
    // The low 32 bits of 1 << 40 are all zero, so a plain narrowing cast would quietly give 0; the
    // accessor has to throw.
    EXPECT_THROW(Value(std::int64_t{1} << 40).AsInt32(), CloudException);
}

TEST_F(CloudDocumentTests, ServerTimestampIsTheServersTimeOfTheWrite) {
    // The server's time comes from the fixture's clock, so fixing it makes the exact second
    // predictable. The placeholder must be filled in at the top level and inside the nested map,
    // and the document's own update time must show the same second.
    clock->SetUtcNow(std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)));
    Write(items + "/x", {{"updated_at", Value::ServerTimestamp()}, {"nested", MapValue{{"at", Value::ServerTimestamp()}}}});
    auto read = Read(items + "/x");
    EXPECT_EQ(read.GetField("updated_at")->AsTimestamp().Seconds(), 1'800'000'000);
    EXPECT_EQ(read.GetField("nested.at")->AsTimestamp().Seconds(), 1'800'000'000);
    EXPECT_EQ(read.UpdateTime().Seconds(), 1'800'000'000);
}

TEST_F(CloudDocumentTests, ReadsAreFromTheServerAndAMissingDocumentDoesNotExist) {
    // A missing document is not an error: the read completes normally, and only Exists tells that
    // nothing is there.
    auto missing = Read(items + "/nothing");
    EXPECT_FALSE(missing.Exists());
    Write(items + "/x", {{"a", 1}});
    auto read = Read(items + "/x");
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Id(), "x");
    EXPECT_FALSE(read.Metadata().hasPendingWrites);
    EXPECT_FALSE(read.Metadata().isFromCache);
}

// The first write of the batch would be allowed by itself. The second goes to another user's tree,
// and its refusal must take the first one down with it.
TEST_F(CloudDocumentTests, ABatchThatIsRefusedWritesNothing) {
    auto batch = app->Documents().Batch();
    batch.Set(app->Documents().Document(items + "/mine"), {{"a", 1}});
    batch.Set(app->Documents().Document("vesk_users/someone-else/inventory/theirs"), {{"a", 1}});
    EXPECT_EQ(FailureOf(batch.Commit()), CloudErrorCode::PermissionDenied);
    EXPECT_FALSE(Read(items + "/mine").Exists());

    auto good = app->Documents().Batch();
    good.Set(app->Documents().Document(items + "/one"), {{"a", 1}});
    // Writes of a batch apply in order, each on what the previous ones left: {a: 1} is set first,
    // then b is merged in, giving {a: 1, b: 2}. In the opposite order the overwrite would drop b.
    good.Set(app->Documents().Document(items + "/one"), {{"b", 2}}, SetOptions::MergeAll);
    Run(good.Commit());
    EXPECT_EQ(Read(items + "/one").Fields(), (MapValue{{"a", 1}, {"b", 2}}));
}

TEST_F(CloudDocumentTests, AStorageTransactionThatFailsMidwayKeepsNothing) {
    // Works on a storage file of its own, without client or rules, so that the exception can be
    // thrown between a Put and the end of the transaction.
    SQLiteServerStorage storage(temp / "direct.sqlite");
    EXPECT_THROW(storage.Transact([](IStorageTransaction& t) {
        t.Put({"c/a", {{"x", 1}}, Timestamp()});
        // Inside the transaction its own Put is already visible. That makes the checks after the
        // throw meaningful: the document was really written and then rolled back, and the caller
        // still receives the original exception.
        EXPECT_TRUE(t.Get("c/a").has_value());
        throw std::runtime_error("disk full");
    }),
                 std::runtime_error);
    EXPECT_FALSE(storage.Get("c/a").has_value());
    EXPECT_TRUE(storage.ListCollection("c").empty());
}

TEST_F(CloudDocumentTests, WritesAndReadsOutsideTheUsersOwnDocumentsAreRefused) {
    auto& db = app->Documents();
    // None of these documents was created beforehand, so the refusal depends on the path and the
    // user and not on whether something is stored there.
    EXPECT_EQ(FailureOf(db.Document("vesk_users/other").Set({{"a", 1}})), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(FailureOf(db.Document("vesk_users/other/wallets/coins").Get()), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(FailureOf(db.Collection("vesk_users").Get()), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(FailureOf(db.Document("vesk_tournaments/t1").Set({{"a", 1}})), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(FailureOf(db.Document("vesk_tournaments_seasons_players/s1-other").Set({{"a", 1}})),
              CloudErrorCode::PermissionDenied);
    EXPECT_EQ(FailureOf(db.Document("elsewhere/doc").Get()), CloudErrorCode::PermissionDenied);

    Run(db.Document("vesk_tournaments_seasons_players/s1-" + uid)
            .Set({{"user_id", uid}, {"season_id", "s1"}}));
    // The tournament that could not be written above can be read: the answer is an ordinary
    // missing document, not a refusal, and it also shows that the refused write left nothing.
    EXPECT_FALSE(Run(db.Document("vesk_tournaments/t1").Get()).Exists());
    // Only the user's own entry is listed; the refused one for s1-other was not stored.
    EXPECT_EQ(Run(db.Collection("vesk_tournaments_seasons_players").Get()).Size(), 1u);
}

TEST(CloudSecurityRules, DefaultRulesGrantTheUserItsOwnTreeAndTheSharedCollections) {
    auto rules = SecurityRules::Default();
    // The entry names season s because the season entries in the table start with "s-": s-u1 is
    // writable for u1 only when the entry holds that same season.
    const MapValue entry{{"season_id", "s"}};
    // Read and write are the answers expected for user u1. The path with u1x guards against
    // comparing by prefix, and the row for s-u2 shows an entry that every signed-in user may read
    // but only its owner may write.
    struct Case {
        const char* path;
        bool read, write;
    } cases[] = {
        {"vesk_users/u1", true, true},
        {"vesk_users/u1/daily_challenges_results/2024-3-5", true, true},
        {"vesk_users/u2", false, false},
        {"vesk_users/u2/inventory/a", false, false},
        {"vesk_users/u1x/inventory/a", false, false},
        {"vesk_tournaments/t", true, false},
        {"vesk_tournaments_seasons/s", true, false},
        {"vesk_tournaments_seasons_players/s-u1", true, true},
        {"vesk_tournaments_seasons_players/s-u2", true, false},
        {"other/x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules.CanReadDocument(c.path, "u1"), c.read) << c.path;
        EXPECT_EQ(rules.CanWriteDocument(c.path, entry, "u1"), c.write) << c.path;
        EXPECT_FALSE(rules.CanReadDocument(c.path, "")) << "signed out: " << c.path;
    }
    // A user id is text, never a pattern: an id of "*" owns only the document of that name.
    EXPECT_FALSE(rules.CanWriteDocument("vesk_users/u2", {}, "*"));
    // Read as a pattern, the id "*" would turn the expected entry id into "s-*", which fits s-u2;
    // compared as text it does not.
    EXPECT_FALSE(rules.CanWriteDocument("vesk_tournaments_seasons_players/s-u2", entry, "*"));
    EXPECT_FALSE(rules.CanListCollection("vesk_users/u2/inventory", "*"));
    EXPECT_TRUE(rules.CanListCollection("vesk_users/u1/inventory", "u1"));
    EXPECT_FALSE(rules.CanListCollection("vesk_users/u2/inventory", "u1"));
    EXPECT_FALSE(rules.CanListCollection("vesk_users", "u1"));
}

// The whole entry id is "<season>-<uid>", the season being the one the entry holds: no
// player names an entry that a leaderboard of a season would take for another player's.
TEST(CloudSecurityRules, ASeasonEntryIsWrittenOnlyUnderTheSeasonItHoldsAndTheWritersId) {
    auto rules = SecurityRules::Default();
    // The expected id is built from the entry's season and the writer: season s1 and user u1 give
    // "s1-u1". The id "x-u2-u1" does end in "-u1", but season x and u1 give "x-u1", so checking
    // the ending alone would let it through. A season that is missing, a number or a map names no
    // season at all.
    struct Case {
        const char* id;
        MapValue entry;
        bool write;
    } cases[] = {
        {"s1-u1", {{"season_id", "s1"}, {"user_id", "u1"}}, true},
        {"s1-u1",
         {{"season_id", "s1"}, {"game_statistics", MapValue{{"summary", MapValue{{"score", 3}}}}}},
         true},
        {"x-u2-u1", {{"season_id", "x"}, {"user_id", "u2"}}, false},  // u1 posing as u2 in season x
        {"x-u2-u1", {{"season_id", "x"}}, false},
        {"s1-u1", {{"season_id", "s2"}}, false},
        {"s1-u1", {{"user_id", "u1"}}, false},  // names no season
        {"s1-u1", {{"season_id", ""}}, false},
        {"s1-u1", {{"season_id", 1}}, false},
        {"s1-u1", {{"season_id", MapValue{{"id", "s1"}}}}, false},
        {"-u1", {{"season_id", ""}}, false},
        {"s1-u2", {{"season_id", "s1"}}, false},
        {"s1-u1x", {{"season_id", "s1"}}, false},
    };
    for (const auto& c : cases) {
        std::string path = std::string("vesk_tournaments_seasons_players/") + c.id;
        EXPECT_EQ(rules.CanWriteDocument(path, c.entry, "u1"), c.write)
            << c.id << " " << ValueJson::DumpFields(c.entry);
        EXPECT_TRUE(rules.CanReadDocument(path, "u1")) << "every entry is read by the leaderboards";
    }
    // Season "s*" and user "*" give "s*-*", which equals "s*-u1" only if the stars are treated as
    // wildcards.
    EXPECT_FALSE(rules.CanWriteDocument("vesk_tournaments_seasons_players/s*-u1", {{"season_id", "s*"}}, "*"))
        << "a field is text, never a pattern";
    // The same id and entry are accepted from u1, since "s*-u1" then matches letter for letter; a
    // star is an ordinary character in a season id.
    EXPECT_TRUE(
        rules.CanWriteDocument("vesk_tournaments_seasons_players/s*-u1", {{"season_id", "s*"}}, "u1"));
}

TEST_F(CloudDocumentTests, TheServerJudgesASeasonEntryAsTheWriteWouldLeaveIt) {
    auto& db = app->Documents();
    const std::string players = "vesk_tournaments_seasons_players/";
    // The entry as the game leaves it: created with its season, then merged statistics.
    Run(db.Document(players + "s1-" + uid)
            .Set({{"user_id", uid}, {"season_id", "s1"}}, SetOptions::MergeAll));
    // This write names no season itself. It passes because the rule looks at the merged entry,
    // which still has s1 from the write before.
    Run(db.Document(players + "s1-" + uid)
            .Set({{"game_statistics", MapValue{{"summary", MapValue{{"score", 3}}}}}}, SetOptions::MergeAll));
    EXPECT_EQ(Read(players + "s1-" + uid).Fields().at("season_id"), Value("s1"));

    EXPECT_EQ(FailureOf(db.Document(players + "s1-" + uid).Set({{"season_id", "s2"}}, SetOptions::MergeAll)),
              CloudErrorCode::PermissionDenied)
        << "moved to another season";
    // Without MergeAll the stored season is not carried over, so the entry left behind would hold
    // only user_id.
    EXPECT_EQ(FailureOf(db.Document(players + "s1-" + uid).Set({{"user_id", uid}})),
              CloudErrorCode::PermissionDenied)
        << "replaced by an entry naming no season";
    EXPECT_EQ(
        FailureOf(db.Document(players + "x-other-" + uid).Set({{"season_id", "x"}, {"user_id", "other"}})),
        CloudErrorCode::PermissionDenied);
    EXPECT_EQ(
        FailureOf(
            db.Document(players + "s3-" + uid).Set({{"game_statistics", MapValue{}}}, SetOptions::MergeAll)),
        CloudErrorCode::PermissionDenied)
        << "a merge onto no entry names no season";
    EXPECT_FALSE(Read(players + "s3-" + uid).Exists());

    // One batch: the later write is judged with what the earlier one left; a refusal keeps nothing.
    auto batch = db.Batch();
    batch.Set(db.Document(players + "s4-" + uid), {{"season_id", "s4"}});
    // Taken by itself this write has no season; it is allowed only because the first write of the
    // batch has already left s4 for it to merge into.
    batch.Set(db.Document(players + "s4-" + uid), {{"user_id", uid}}, SetOptions::MergeAll);
    Run(batch.Commit());
    auto refused = db.Batch();
    refused.Set(db.Document(players + "s5-" + uid), {{"season_id", "s5"}});
    // The s5 write is valid, but this one would put season s9 under an id that starts with s4. The
    // commit fails as a whole, so s5 must not appear and the s4 entry must keep its old season.
    refused.Set(db.Document(players + "s4-" + uid), {{"season_id", "s9"}}, SetOptions::MergeAll);
    EXPECT_EQ(FailureOf(refused.Commit()), CloudErrorCode::PermissionDenied);
    EXPECT_FALSE(Read(players + "s5-" + uid).Exists());
    EXPECT_EQ(Read(players + "s4-" + uid).Fields(), (MapValue{{"season_id", "s4"}, {"user_id", uid}}));
}

TEST(CloudStoredForm, CorruptStoredFieldsAreRefusedAsDataLoss) {
    // Being valid JSON is not enough: the first four texts parse as JSON and are refused all the
    // same, because they do not describe typed fields. All five must end in the same error code,
    // so a caller has one case to handle for unreadable data.
    for (const char* text : {"[1]", "{\"a\": 5}", "{\"a\": {\"q\": 1}}", "{\"a\": {\"t\": [1, 2000000000]}}", "not json"}) {
        try {
            ValueJson::ParseFields(text);
            // Reached only when parsing returned without throwing. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << text;
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Code(), CloudErrorCode::DataLoss) << text;
        }
    }
}

}  // namespace
}  // namespace CloudTests
