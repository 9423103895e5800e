// Transactions: reads from the server, a commit the server refuses when a read has changed,
// the body run again, and what a transaction never reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Platform/Cloud/CloudTestFixture.h"

namespace CloudTests {
namespace {

using namespace Platform::Cloud;
using Platform::Async::Task;

// Two devices share one server file and one account, so the second can change a document while a
// transaction of the first is under way. What was really kept is read through the server operator.
class CloudTransactionTests : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        uid = SignIn();
        items = "vesk_users/" + uid + "/inventory";
        other = Device("deviceB");
        // The credential is issued for the uid of the first device, so it must have signed in
        // already; both then work on the same inventory path.
        Run(other->Auth().SignInWithExistingAccount(ServerOperator(app->Server()).IssueCredential(uid)));
        // Every request of this device waits out a latency, as on a phone.
        app->SetLatency(0.02);
    }
    void TearDown() override {
        other.reset();
        CloudFixture::TearDown();
    }

    DocumentReference Item(const std::string& id) const { return app->Documents().Document(items + "/" + id); }
    Task<> OtherSets(const std::string& id, std::int64_t amount) const {
        return other->Documents().Document(items + "/" + id).Set({{"amount", amount}}, SetOptions::MergeAll);
    }
    // Asks the server itself, so neither device's cache nor its held writes can colour the answer.
    // A missing document gives an empty optional.
    std::optional<StoredDocument> Stored(const std::string& id) const {
        return ServerOperator(app->Server()).Get(items + "/" + id, uid);
    }
    // A missing document counts as 0, which lets a body add to an item that was never stored. An
    // existing one must have the amount field.
    static std::int64_t AmountOf(const DocumentSnapshot& document) {
        return document.Exists() ? document.GetField("amount")->AsInt64() : 0;
    }

    std::string uid;
    std::string items;
    std::shared_ptr<CloudApp> other;
};

TEST_F(CloudTransactionTests, AnotherClientsWriteBetweenTheReadAndTheCommitRefusesItAndTheBodyRunsAgainOnTheNewValue) {
    Run(Item("red").Set({{"amount", 1}}));
    std::vector<std::int64_t> seen;
    auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        auto red = co_await transaction.Get(Item("red"));
        seen.push_back(AmountOf(red));
        // Only the first run interferes. It read 1 and would write 2, but the server now holds 10,
        // so the commit is refused; the second run reads 10 and writes 11. Interfering each time
        // would use up the attempts.
        if (seen.size() == 1) co_await OtherSets("red", 10);
        transaction.Set(Item("red"), {{"amount", AmountOf(red) + 1}}, SetOptions::MergeAll);
    });
    Run(done);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 10}));
    EXPECT_EQ(Stored("red")->fields.at("amount").AsInt64(), 11) << "the second attempt's write, from its own read";
}

TEST_F(CloudTransactionTests, AQueryWhoseResultSetChangedBeforeTheHeldCommitWentOutRefusesItAndOnlyThen) {
    Run(Item("red").Set({{"amount", 1}}));
    Run(Item("grey").Set({{"amount", 0}}));
    std::vector<std::size_t> counts;
    Platform::Async::TaskCompletionSource<> firstBodyDone;
    // Keeps the number of kinds owned (amount at least 1) in a wallet document.
    const auto countOwned = [&](Transaction& transaction) -> Task<> {
        auto owned = co_await transaction.Get(app->Documents().Collection(items).WhereGreaterThanOrEqualTo("amount", Value(1)));
        counts.push_back(owned.Size());
        transaction.Set(app->Documents().Document("vesk_users/" + uid + "/wallets/owned"),
                        {{"kinds", static_cast<std::int64_t>(owned.Size())}});
        // The body may run more than once on the same source, so the result is set with the Try
        // form, which accepts that it is already set.
        firstBodyDone.TrySetResult();
    };
    // Holding must start before the transaction does: the reads still go to the server, but the
    // commit stops at the client and leaves the test time to change documents in between.
    app->HoldWrites();
    auto done = app->Documents().RunTransaction(countOwned);
    Run(firstBodyDone.Task());
    ASSERT_EQ(app->View()->HeldCount(), 1u) << "the commit waits with the client";

    // A document outside the result set changes: no reason to refuse.
    Run(OtherSets("grey", 0));
    // Grey stays at 0 and blue is created with 0, both below the bound of 1. The query would still
    // return red alone, so the held commit goes through on the first attempt.
    Run(OtherSets("blue", 0));
    app->ReleaseWrites();
    Run(done);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1}));

    counts.clear();
    // The old source is already completed and would let the next wait return at once. The body
    // captures the variable by reference, so it signals the new one.
    firstBodyDone = {};
    app->HoldWrites();
    done = app->Documents().RunTransaction(countOwned);
    Run(firstBodyDone.Task());
    ASSERT_EQ(app->View()->HeldCount(), 1u);
    Run(OtherSets("blue", 4));  // joins the result set while the commit is held
    app->ReleaseWrites();
    Run(done);
    // The first run counted red alone; blue with 4 then joined it, so the second run counts 2 and
    // that number is what the wallet keeps.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2})) << "the server judged the commit when it arrived";
    auto owned = ServerOperator(app->Server()).Get("vesk_users/" + uid + "/wallets/owned", uid);
    EXPECT_EQ(owned->fields.at("kinds").AsInt64(), 2);
}

TEST_F(CloudTransactionTests, ATransactionRefusedAtEveryAttemptFailsAfterFiveAndWritesNothing) {
    Run(Item("red").Set({{"amount", 1}}));
    int attempts = 0;
    auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        auto red = co_await transaction.Get(Item("red"));
        ++attempts;
        // Attempt n writes 100 + n, so red has changed after every read and no commit can be
        // accepted.
        co_await OtherSets("red", 100 + attempts);
        transaction.Set(Item("red"), {{"amount", AmountOf(red) + 1}});
        transaction.Set(Item("blue"), {{"amount", 1}});
    });
    EXPECT_EQ(FailureOf(done), CloudErrorCode::Aborted);
    EXPECT_EQ(attempts, DocumentDatabase::MaxTransactionAttempts);
    EXPECT_EQ(Stored("red")->fields.at("amount").AsInt64(), 100 + attempts) << "only the other device's writes";
    // Nothing but the transaction writes blue, so its absence shows that the refused commits left
    // no part behind.
    EXPECT_FALSE(Stored("blue"));
}

TEST_F(CloudTransactionTests, OfflineATransactionFailsAtOnceWithoutRunningItsBodyOrReadingTheCache) {
    app->KeepCache(true);
    Run(Item("red").Set({{"amount", 1}}));
    // The cache holds red and may answer ordinary reads, so a transaction that fell back on it
    // would have something to find; it must fail all the same.
    app->ServeFromCache(true);
    Platform::Network::Reachability::SetReachable(false);
    bool ran = false;
    auto done = app->Documents().RunTransaction([&](Transaction&) -> Task<> {
        ran = true;
        // Without a co_return or co_await the lambda would not be a coroutine and would have no
        // task to return.
        co_return;
    });
    // Checked before any frame is run: a request would have to wait out the latency and could not
    // be complete yet.
    ASSERT_TRUE(done.IsCompleted()) << "no request was made";
    EXPECT_EQ(FailureOf(done), CloudErrorCode::Unavailable);
    EXPECT_FALSE(ran);

    // Going offline inside the body: its next read fails at once too.
    Platform::Network::Reachability::SetReachable(true);
    Task<DocumentSnapshot> offlineRead;
    done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        co_await transaction.Get(Item("red"));
        Platform::Network::Reachability::SetReachable(false);
        // The task is kept so that its state can be seen before it is awaited. Awaiting it then
        // carries the failure out of the body, which ends the transaction.
        offlineRead = transaction.Get(Item("red"));
        EXPECT_TRUE(offlineRead.IsCompleted());
        co_await offlineRead;
    });
    EXPECT_EQ(FailureOf(done), CloudErrorCode::Unavailable);
}

TEST_F(CloudTransactionTests, ReadsComeFromTheServerNeverFromTheCacheOrThisClientsHeldWrites) {
    Run(Item("red").Set({{"amount", 1}}));
    app->KeepCache(true);
    (void)Run(Item("red").Get());
    // Red now has a different value in each place: 2 on the server, 1 in the cache and, once the
    // held write below is made, 5 on this client. The value read tells which source was used.
    Run(OtherSets("red", 2));  // the cache still remembers 1
    app->ServeFromCache(true);
    app->HoldWrites();
    // Both tasks are only kept here, since they cannot finish until the writes are released; they
    // are run to their end after that.
    auto heldRaise = Item("red").Set({{"amount", 5}}, SetOptions::MergeAll);
    auto heldAdd = Item("blue").Set({{"amount", 7}});
    ASSERT_EQ(AmountOf(Run(Item("red").Get())), 5) << "an ordinary read shows the held write";

    std::vector<std::int64_t> seen;
    std::vector<std::size_t> listed;
    Platform::Async::TaskCompletionSource<> firstBodyDone;
    auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        auto red = co_await transaction.Get(Item("red"));
        auto all = co_await transaction.Get(app->Documents().Collection(items));
        EXPECT_FALSE(red.Metadata().hasPendingWrites);
        EXPECT_FALSE(red.Metadata().isFromCache);
        seen.push_back(AmountOf(red));
        listed.push_back(all.Size());
        transaction.Set(Item("red"), {{"amount", AmountOf(red) * 10}});
        firstBodyDone.TrySetResult();
    });
    // Waits for the body and not for the transaction, whose commit is held behind the two earlier
    // writes.
    Run(firstBodyDone.Task());
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(listed, (std::vector<std::size_t>{1}));

    // The held writes go out first, in order, and change what the held commit read.
    app->ReleaseWrites();
    Run(heldRaise);
    Run(heldAdd);
    Run(done);
    // The first attempt read 2 and would have stored 20. The released writes set red to 5 and add
    // blue, so it is refused, and the second attempt lists two items and stores 5 * 10 = 50.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(listed, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(Stored("red")->fields.at("amount").AsInt64(), 50);
}

TEST_F(CloudTransactionTests, TheSecurityRulesRefuseATransactionsWriteAsABatchsAndNothingOfItIsKept) {
    int attempts = 0;
    auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        ++attempts;
        (void)co_await transaction.Get(Item("red"));
        transaction.Set(Item("red"), {{"amount", 1}});
        // The write to red alone would be allowed. Pairing it with a forbidden one shows that the
        // commit is kept or dropped as a whole.
        transaction.Set(app->Documents().Document("vesk_users/someone-else/inventory/theirs"), {{"amount", 1}});
    });
    EXPECT_EQ(FailureOf(done), CloudErrorCode::PermissionDenied);
    EXPECT_EQ(attempts, 1) << "a refusal by the rules is not run again";
    EXPECT_FALSE(Stored("red"));

    // Nor may it read what the user may not.
    done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        (void)co_await transaction.Get(app->Documents().Document("vesk_users/someone-else"));
    });
    EXPECT_EQ(FailureOf(done), CloudErrorCode::PermissionDenied);
}

TEST_F(CloudTransactionTests, AnInjectedRefusalRunsTheBodyAgainAndAnyOtherFailureEndsTheTransaction) {
    struct Case {
        CloudOperation operation;
        CloudErrorCode code;
        int expectedAttempts;
        bool succeeds;
    };
    // Only Aborted from the commit leads to another run. The injected failure strikes once, so the
    // second attempt succeeds; the other codes reach the caller after one attempt.
    const Case cases[] = {
        {CloudOperation::CommitTransaction, CloudErrorCode::Aborted, 2, true},
        {CloudOperation::CommitTransaction, CloudErrorCode::Unavailable, 1, false},
        {CloudOperation::GetDocument, CloudErrorCode::Internal, 1, false},
        {CloudOperation::RunQuery, CloudErrorCode::Internal, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.operation) + std::string(" ") + ToString(c.code));
        int attempts = 0;
        // Red is carried from case to case, so the check is relative: the first case raises it
        // from 0 to 1, and the failing ones must leave it at 1.
        const auto before = Stored("red") ? Stored("red")->fields.at("amount").AsInt64() : 0;
        app->InjectFailure(c.operation, c.code);
        auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
            ++attempts;
            (void)co_await transaction.Get(app->Documents().Collection(items));
            // The body makes both a query and a document read, so that an injected failure of
            // either kind has a request to strike.
            auto red = co_await transaction.Get(Item("red"));
            transaction.Set(Item("red"), {{"amount", AmountOf(red) + 1}});
        });
        if (c.succeeds) {
            Run(done);
        } else {
            EXPECT_EQ(FailureOf(done), c.code);
        }
        EXPECT_EQ(attempts, c.expectedAttempts);
        const auto after = Stored("red") ? Stored("red")->fields.at("amount").AsInt64() : 0;
        EXPECT_EQ(after, c.succeeds ? before + 1 : before);
        app->ClearInjectedFailures();
    }
}

TEST_F(CloudTransactionTests, AReadAfterAWriteIsRefusedAndABodyThatWritesNothingSendsNoCommit) {
    // The failure serves as a detector for commits. The read-only transaction succeeds only if it
    // sends none, and the later one, which writes, must then run into it.
    app->InjectFailure(CloudOperation::CommitTransaction, CloudErrorCode::Internal);
    Run(app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        (void)co_await transaction.Get(Item("red"));
    }));
    auto done = app->Documents().RunTransaction([&](Transaction& transaction) -> Task<> {
        transaction.Set(Item("red"), {{"amount", 1}});
        // The call itself throws, without being awaited. The exception is caught here, so the body
        // ends normally and its earlier write still goes to the commit.
        EXPECT_THROW((void)transaction.Get(Item("blue")), Platform::InvalidOperationException);
        co_return;
    });
    EXPECT_EQ(FailureOf(done), CloudErrorCode::Internal) << "the injected failure was still waiting for a commit";
}

}  // namespace
}  // namespace CloudTests
