/*
 * Runs the cloud storage against the emulated client and server: drafts are written singly or in
 * batches, and queries read them back as documents. Creating a draft or query needs a started
 * cloud and a signed-in user, which the fixture's SetUp provides, and the last test shows what
 * happens without them. Mistakes in such creating calls are thrown at once, while failures of
 * writes and reads arrive through the returned task, wrapped in an aggregate. Besides stored
 * values, the tests cover batch limits, being offline, the five-second timeout and the thread on
 * which results arrive.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/NotAuthorizedInCloudException.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersInventoryScheme.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersWalletsScheme.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace VeskCloudTests {
namespace {

using Platform::Cloud::MapValue;
using Platform::Cloud::Value;
using Platform::Cloud::ValueKind;
using VC::Scheme::UsersInventoryScheme;
using VC::Scheme::UsersWalletsScheme;

// Starts each test signed in, with the path of the player's own inventory at hand. Both strings
// depend on the sign-in, so they can be filled only after the base SetUp has run.
class CloudStorageTests : public VeskCloudFixture {
protected:
    void SetUp() override {
        VeskCloudFixture::SetUp();
        uid = StartAndSignIn();
        inventory = UsersInventoryScheme::GetCollectionPath(uid);
    }

    // Only builds the draft; nothing reaches the client until it is passed to a write.
    std::shared_ptr<VC::IDocumentDraft> Item(const std::string& id, std::int32_t amount) {
        auto draft = storage->CreateDocumentDraft(inventory, id);
        draft->SetValue("owner_id", uid);
        draft->SetValue("amount", amount);
        return draft;
    }
    // Runs the query to its end and gives null for a document that does not exist, so a test can
    // check absence without catching anything.
    std::shared_ptr<VC::IDocument> Read(const std::string& collection, const std::string& id) {
        return Run(storage->CreateQuery(collection)->DocumentQuery(id)->Execute());
    }

    std::string uid;
    std::string inventory;
};

TEST_F(CloudStorageTests, WrittenDraftsReadBackThroughDocumentsAndMergeUnlessOverwriting) {
    auto draft = storage->CreateDocumentDraft("vesk_users", uid);
    EXPECT_FALSE(draft->OverwriteExistingDocument());
    draft->SetValue("name", "Ann");
    // The vector names the levels of a nested map one by one. The same value is read back below
    // with a dotted path, game_statistics.sort.wins.
    draft->SetValue(std::vector<std::string>{"game_statistics", "sort", "wins"}, 3);
    // Does not fit into 32 bits, so it would come back changed if it were narrowed on the way.
    draft->SetValue(std::vector<std::string>{"game_statistics", "sort", "best"}, std::int64_t{9'000'000'000});
    // A placeholder that the server fills in when it applies the write; the draft itself holds no
    // time.
    draft->SetValue("created_at", VC::CloudTime::ServerTimestamp());
    Run(storage->WriteDocument(draft));

    // A draft merges unless told otherwise. Only wins changes to 4; the name and the neighbouring
    // best must survive, and both are read back below.
    auto merge = storage->CreateDocumentDraft("vesk_users", uid);
    merge->SetValue(std::vector<std::string>{"game_statistics", "sort", "wins"}, 4);
    Run(storage->WriteDocument(merge));

    auto user = Read("vesk_users", uid);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->GetDocumentId(), uid);
    EXPECT_EQ(user->GetValue("name", ""), "Ann");
    EXPECT_EQ(user->GetValue("game_statistics.sort.wins", std::int32_t{0}), 4);
    EXPECT_EQ(user->GetValue("game_statistics.sort.best", std::int64_t{0}), 9'000'000'000);
    // Compared exactly, so this holds only while the server's stamp and UnixTime tell the same
    // second.
    EXPECT_EQ(user->GetTimestamp("created_at", 0), Korvashane::Vesk::Core::UnixTime::GetUnixTimestamp());
    EXPECT_FALSE(user->IsDirty());

    auto overwrite = storage->CreateDocumentDraft("vesk_users", uid);
    // Overwriting replaces the whole document: only name is in the draft, so the statistics
    // written before are gone afterwards.
    overwrite->SetOverwriteExistingDocument(true);
    overwrite->SetValue("name", "Bea");
    Run(storage->WriteDocument(overwrite));
    user = Read("vesk_users", uid);
    EXPECT_EQ(user->GetValue("name", ""), "Bea");
    EXPECT_FALSE(user->HasValue("game_statistics.sort.wins"));

    EXPECT_EQ(Read(inventory, "missing"), nullptr);
}

TEST_F(CloudStorageTests, ABatchOfExactly500IsWrittenAnd501FailBeforeAnythingIsSent) {
    std::vector<std::shared_ptr<VC::IDocumentDraft>> drafts;
    // Gives item0 to item500, one more than the limit. The pop_back further down removes item500
    // and leaves exactly 500.
    for (int i = 0; i < 501; ++i) drafts.push_back(Item("item" + std::to_string(i), i));

    auto error = InnerFailure(storage->WriteDocuments(drafts));
    ASSERT_TRUE(Holds<Platform::ArgumentOutOfRangeException>(error));
    EXPECT_EQ(Platform::DescribeException(error), "Write documents error: 501 is out of supported limit 500!");
    // The size is checked before anything is handed to the client, so an oversized batch is
    // neither sent in part nor split up.
    EXPECT_EQ(app->PendingOperations(), 0u);

    drafts.pop_back();
    Run(storage->WriteDocuments(drafts));
    auto all = Run(storage->CreateQuery(inventory)->Execute());
    EXPECT_EQ(all.size(), 500u);
}

TEST_F(CloudStorageTests, AFailedBatchLeavesNothingWritten) {
    std::vector<std::shared_ptr<VC::IDocumentDraft>> drafts{Item("a", 1), Item("b", 2)};
    // The signed-in player may not write to another player's wallet, so the server refuses this
    // one draft. The two before it are allowed and would be stored if the batch were not applied
    // as a whole.
    auto foreign = storage->CreateDocumentDraft(UsersWalletsScheme::GetCollectionPath("someone-else"), "coins");
    foreign->SetValue("balance", std::int64_t{5});
    drafts.push_back(foreign);
    auto error = InnerFailure(storage->WriteDocuments(drafts));
    ASSERT_TRUE(Holds<Platform::Cloud::CloudException>(error));
    EXPECT_NE(Platform::DescribeException(error).find("PermissionDenied"), std::string::npos);
    EXPECT_EQ(Read(inventory, "a"), nullptr);
    EXPECT_TRUE(Run(storage->CreateQuery(inventory)->Execute()).empty());
}

TEST_F(CloudStorageTests, AnEmptyBatchFinishesAtOnceButStillNeedsASignedInUser) {
    // With nothing to write, the task is already complete and the client is not asked. Callers can
    // pass a list without checking it for emptiness first.
    auto empty = storage->WriteDocuments({});
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(app->PendingOperations(), 0u);

    app->Auth().SignOut();
    EXPECT_THROW(storage->CreateDocumentDraft(inventory, "a"), VC::NotAuthorizedInCloudException);
    EXPECT_THROW(storage->CreateQuery(inventory), VC::NotAuthorizedInCloudException);
    // The user is checked before the empty list is noticed. Unlike the creating calls above,
    // WriteDocuments does not throw directly but returns a failed task.
    EXPECT_TRUE(Holds<VC::NotAuthorizedInCloudException>(InnerFailure(storage->WriteDocuments({}))));
}

TEST_F(CloudStorageTests, OfflineWritesFailAtOnceWithATimeoutAndReadsWithoutAskingTheClient) {
    auto draft = Item("a", 1);
    Platform::Network::Reachability::SetReachable(false);
    auto write = storage->WriteDocument(draft);
    ASSERT_TRUE(write.IsFaulted()) << "no waiting while offline";
    // Offline, a write fails with the same exception type as one that ran out of time, whereas a
    // read has its own NetworkNotReachableException. Code that handles both has to expect two
    // types.
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(write)));
    auto batch = storage->WriteDocuments({draft});
    ASSERT_TRUE(batch.IsFaulted());
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(batch)));

    // Lets the client finish whatever it may still have, so that the zero checked below speaks for
    // the reads alone.
    app->WaitUntilIdle();
    auto read = storage->CreateQuery(inventory)->Execute();
    ASSERT_TRUE(read.IsFaulted());
    EXPECT_TRUE(Holds<VC::NetworkNotReachableException>(InnerFailure(read)));
    EXPECT_TRUE(Holds<VC::NetworkNotReachableException>(
        InnerFailure(storage->CreateQuery(inventory)->DocumentQuery("a")->Execute())));
    EXPECT_EQ(app->PendingOperations(), 0u);

    Platform::Network::Reachability::SetReachable(true);
    EXPECT_EQ(Read(inventory, "a"), nullptr) << "the offline write was never applied";
}

TEST_F(CloudStorageTests, WritesAndReadsGiveUpAfterFiveSecondsOfTheClock) {
    // The client answers nothing while it is held, so only the timeout can end these three tasks.
    app->HoldOperations();
    auto write = storage->WriteDocument(Item("a", 1));
    auto read = storage->CreateQuery(inventory)->Execute();
    auto single = storage->CreateQuery(inventory)->DocumentQuery("a")->Execute();
    // Time moves only through the frames: 4 x 1.2 = 4.8 seconds stays below the limit of five, and
    // 2 x 0.15 more makes 5.1 and passes it.
    Frames(4, 1.2);  // 4.8 seconds
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_FALSE(read.IsCompleted());
    Frames(2, 0.15);  // 5.1 seconds
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(write)));
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(read)));
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(single)));

    // The write handed to the client was not withdrawn.
    app->ReleaseOperations();
    // The released write has to be applied before the read looks for it. It is found although its
    // task had failed, so a timeout does not mean that nothing was written.
    app->WaitUntilIdle();
    EXPECT_NE(Read(inventory, "a"), nullptr);
}

TEST_F(CloudStorageTests, ResultsAndFailuresArriveOnTheMainThreadWhileTheClientWorksElsewhere) {
    // With a delay the answer cannot be there yet when the task is awaited, so the coroutine has
    // to suspend and be resumed from the client's work.
    app->SetLatency(0.01);
    bool resumedOnMain = false;
    // The closure is kept in a local because the coroutine reaches its captures through it; a
    // temporary would be gone when the coroutine resumes.
    auto probe = [&]() -> Platform::Async::Task<> {
        co_await storage->WriteDocument(Item("a", 1));
        resumedOnMain = Platform::MainThread::IsCurrent();
    };
    Run(probe());
    EXPECT_TRUE(resumedOnMain);

    app->InjectFailure(Platform::Cloud::CloudOperation::RunQuery, Platform::Cloud::CloudErrorCode::Internal);
    bool failedOnMain = false;
    // The failing path is checked apart from the successful one: the handler, too, must run on the
    // main thread, since callers may touch main-thread state there.
    auto failing = [&]() -> Platform::Async::Task<> {
        try {
            co_await storage->CreateQuery(inventory)->Execute();
        } catch (const Platform::AggregateException&) {
            failedOnMain = Platform::MainThread::IsCurrent();
        }
    };
    Run(failing());
    EXPECT_TRUE(failedOnMain);
}

TEST_F(CloudStorageTests, QueriesNarrowTheSameObjectAndReturnOnlyMatchingDocumentsInOrder) {
    std::vector<std::shared_ptr<VC::IDocumentDraft>> drafts;
    for (int i = 1; i <= 6; ++i) {
        // Six documents, i1 to i6, whose fields all follow from the number: the odd ones have kind
        // odd, the amounts rise, and the days lie 86,400 seconds apart. Each query below can be
        // checked by hand from that.
        auto draft = storage->CreateDocumentDraft(UsersInventoryScheme::GetCollectionPath(uid), fmt::format("i{}", i));
        draft->SetValue("amount", i);
        draft->SetValue("kind", i % 2 ? "odd" : "even");
        draft->SetValue("day", VC::CloudTime::ToCloudTimestamp(1'700'000'000 + i * 86'400));
        drafts.push_back(draft);
    }
    Run(storage->WriteDocuments(drafts));

    auto query = storage->CreateQuery(inventory);
    // The even documents in falling order are i6, i4 and i2, and the limit keeps the first two.
    // Each call changes the query and returns the same object, so a query narrowed once cannot
    // serve as an unfiltered base for another.
    auto& narrowed = query->WhereEqualTo("kind", "even").OrderByDescending("amount").Limit(2);
    EXPECT_EQ(&narrowed, query.get());
    auto documents = Run(query->Execute());
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0]->GetDocumentId(), "i6");
    EXPECT_EQ(documents[1]->GetDocumentId(), "i4");

    auto range = storage->CreateQuery(inventory);
    // Both bounds are inclusive, so days 2 to 4 give i2, i3 and i4.
    range->WhereGreaterThanOrEqualTo("day", VC::CloudTime::ToCloudTimestamp(1'700'000'000 + 2 * 86'400))
        .WhereLessThanOrEqualTo("day", VC::CloudTime::ToCloudTimestamp(1'700'000'000 + 4 * 86'400))
        .OrderBy("day");
    std::vector<std::string> ids;
    for (const auto& d : Run(range->Execute())) ids.push_back(d->GetDocumentId());
    EXPECT_EQ(ids, (std::vector<std::string>{"i2", "i3", "i4"}));

    auto in = storage->CreateQuery(inventory);
    // Amounts 1 and 5 match i1 and i5. No document has 42, which is no error and adds nothing.
    in->WhereIn("amount", {1, 5, 42});
    EXPECT_EQ(Run(in->Execute()).size(), 2u);
}

TEST_F(CloudStorageTests, DocumentIdsThatWouldBreakAPathAreRefused) {
    // An empty id or one with a slash would change the number of path segments and so point at
    // something else. Drafts, queries and the schemes each refuse it themselves, before any
    // request.
    for (const char* id : {"", "a/b", "/"}) {
        EXPECT_THROW(storage->CreateDocumentDraft(inventory, id), Platform::ArgumentException) << id;
        EXPECT_THROW(storage->CreateQuery(inventory)->DocumentQuery(id), Platform::ArgumentException) << id;
        EXPECT_THROW(UsersInventoryScheme::GetCollectionPath(id), Platform::ArgumentException) << id;
    }
}

TEST_F(CloudStorageTests, TwoInstallationsOfOnePlayerSeeEachOthersWrites) {
    auto draft = storage->CreateDocumentDraft(UsersWalletsScheme::GetCollectionPath(uid), "coins");
    draft->SetValue("balance", std::int64_t{120});
    Run(storage->WriteDocument(draft));

    UseDevice("deviceB");
    EXPECT_TRUE(Run(manager->Initialize()));
    // A plain Authorize on a new device would create a new anonymous player. Signing in with a
    // credential for the existing uid first makes Authorize return that user instead.
    Run(app->Auth().SignInWithExistingAccount(Platform::Cloud::ServerOperator(app->Server()).IssueCredential(uid)));
    EXPECT_EQ(Run(authorization->Authorize()).UserId(), uid);
    auto wallet = Read(UsersWalletsScheme::GetCollectionPath(uid), "coins");
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->GetValue("balance", std::int64_t{0}), 120);
}

class CloudStorageWithoutCloudTests : public VeskCloudFixture {};

TEST_F(CloudStorageWithoutCloudTests, NothingWorksBeforeTheCloudStarts) {
    EXPECT_THROW(storage->CreateDocumentDraft("vesk_users", "u"), VC::CloudNotInitializedException);
    EXPECT_THROW(storage->CreateQuery("vesk_users"), VC::CloudNotInitializedException);
    // The creating calls above throw at once; here the same exception comes through the task, even
    // for an empty list.
    EXPECT_TRUE(Holds<VC::CloudNotInitializedException>(InnerFailure(storage->WriteDocuments({}))));
    // A server timestamp needs the running cloud, while converting known seconds is plain
    // arithmetic and works without it.
    EXPECT_THROW(VC::CloudTime::ServerTimestamp(), VC::VeskCloudException);
    EXPECT_EQ(VC::CloudTime::ToCloudTimestamp(86'400).AsTimestamp(), Platform::Cloud::Timestamp(86'400, 0));
}

}  // namespace
}  // namespace VeskCloudTests
