// The cloud layer's transactions end to end over the emulator: reads from the server, the
// body run again when another device wrote in between, and failures as the other writes'.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Cloud/CloudException.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Core/MainThread.h"
#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NetworkNotReachableException.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersInventoryScheme.h"

namespace VeskCloudTests {
namespace {

using Platform::Async::Task;
using Platform::Cloud::CloudErrorCode;
using Platform::Cloud::CloudException;
using VC::Scheme::UsersInventoryScheme;

// Gives each test two clients of one player: app, used through the storage under test, and other,
// which plays a second device and writes past that storage to cause conflicts.
class CloudTransactionTests : public VeskCloudFixture {
protected:
    void SetUp() override {
        VeskCloudFixture::SetUp();
        uid = StartAndSignIn();
        inventory = UsersInventoryScheme::GetCollectionPath(uid);
        Platform::Cloud::CloudAppOptions options;
        // Both clients use one server file but separate device folders, so they share the stored
        // data and nothing local.
        options.serverFile = temp / "server.sqlite";
        options.deviceFolder = temp / "deviceB";
        other = Platform::Cloud::CloudApp::Create(options);
        // The credential is issued for the uid of the first client, which makes the second device
        // the same player and allows it to write to the same inventory.
        Run(other->Auth().SignInWithExistingAccount(Platform::Cloud::ServerOperator(app->Server()).IssueCredential(uid)));
        // Set last, so that the sign-ins above are not slowed; from here on the first client's
        // answers arrive with a delay.
        app->SetLatency(0.02);
    }
    void TearDown() override {
        // The second client works on files below temp, so it is released before the fixture cleans
        // up.
        other.reset();
        VeskCloudFixture::TearDown();
    }

    std::shared_ptr<VC::IDocumentDraft> Item(const std::string& id, std::int32_t amount) {
        auto draft = storage->CreateDocumentDraft(inventory, id);
        draft->SetValue("amount", amount);
        return draft;
    }
    // Another device of the same player writes.
    Task<> OtherSets(const std::string& id, std::int64_t amount) const {
        // Merging changes the amount alone. The colour that one test stores beside it must survive
        // this write for its last check to hold.
        return other->Documents().Document(inventory + "/" + id).Set({{"amount", amount}}, Platform::Cloud::SetOptions::MergeAll);
    }
    std::shared_ptr<VC::IDocument> Read(const std::string& id) {
        return Run(storage->CreateQuery(inventory)->DocumentQuery(id)->Execute());
    }
    // The code of the emulator's error the transaction failed with.
    template <typename T>
    static CloudErrorCode CodeOf(const Task<T>& task) {
        try {
            // The failure is rethrown so that its type can be told by catching. If there is none,
            // the function ends with Internal, so a test should compare with a different code.
            if (auto failure = InnerFailure(task)) std::rethrow_exception(failure);
        } catch (const CloudException& e) {
            return e.Code();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not the emulator's error: " << e.what();
        }
        return CloudErrorCode::Internal;
    }
    static std::int32_t AmountOf(const std::shared_ptr<VC::IDocument>& document) {
        // A missing document counts as 0, just like one without an amount. Tests that care about
        // the difference compare the pointer itself.
        return document ? document->GetValue("amount", std::int32_t{0}) : 0;
    }

    std::string uid;
    std::string inventory;
    std::shared_ptr<Platform::Cloud::CloudApp> other;
};

TEST_F(CloudTransactionTests, AWriteOfAnotherDeviceBetweenTheReadsAndTheCommitRunsTheBodyAgainOnWhatItWrote) {
    auto red = Item("red", 1);
    red->SetValue("colour", "red");
    Run(storage->WriteDocument(red));
    std::vector<std::int32_t> seen;
    std::vector<std::size_t> owned;
    bool missingIsNull = false;
    bool readsNotDirty = true;
    // The body runs three times. First it reads red 1 and one document, then blue appears. Next it
    // reads red 1 and two documents, then red becomes 20. Last it reads 20 and two documents,
    // meets no conflict and writes 20 + 2 = 22.
    auto done = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        auto current = co_await transaction.Get(inventory, "red");
        auto query = storage->CreateQuery(inventory);
        // The filter lets in any amount from 1 up, so the new blue document with 10 belongs to the
        // result although it did not exist at the first read.
        query->WhereGreaterThanOrEqualTo("amount", Platform::Cloud::Value(1));
        auto all = co_await transaction.Get(query);
        missingIsNull = (co_await transaction.Get(inventory, "missing")) == nullptr;
        readsNotDirty = readsNotDirty && !current->IsDirty();
        seen.push_back(AmountOf(current));
        owned.push_back(all.size());
        // None of the documents already read changes here. The body runs again only because the
        // result set of the query is guarded as well as single documents.
        if (seen.size() == 1) co_await OtherSets("blue", 10);  // joins the query's result set
        if (seen.size() == 2) co_await OtherSets("red", 20);
        // Only handed to the transaction at this point and sent when the body has ended, so the
        // values written by abandoned runs, 1 + 1 and 1 + 2, are not stored.
        transaction.Write(Item("red", AmountOf(current) + static_cast<std::int32_t>(all.size())));
    });
    Run(done);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 1, 20}));
    EXPECT_EQ(owned, (std::vector<std::size_t>{1, 2, 2}));
    EXPECT_TRUE(missingIsNull);
    EXPECT_TRUE(readsNotDirty);
    EXPECT_EQ(AmountOf(Read("red")), 22);
    EXPECT_EQ(Read("red")->GetValue("colour", std::string()), "red") << "the draft merged, as it says";
}

TEST_F(CloudTransactionTests, AHeldCommitIsJudgedWhenItGoesOutAndTheReadsNeverShowThisDevicesHeldWrites) {
    Run(storage->WriteDocument(Item("red", 1)));
    // From here on writes stay with the client. The raise to 5 is queued first and the commit
    // behind it, and that order decides the outcome below.
    app->HoldWrites();
    auto heldRaise = storage->WriteDocument(Item("red", 5));
    std::vector<std::int32_t> seen;
    Platform::Async::TaskCompletionSource<> bodyRan;
    auto done = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        auto current = co_await transaction.Get(inventory, "red");
        seen.push_back(AmountOf(current));
        transaction.Write(Item("red", AmountOf(current) * 10));
        // The body runs twice, so the signal is set with the Try form: the first run completes it
        // and the second has no effect.
        bodyRan.TrySetResult();
    });
    // Waits for the body and not for the transaction, whose commit cannot finish while writes are
    // held.
    Run(bodyRan.Task());
    // The read gives the server's 1 and not the 5 this device has queued, because a transaction
    // may not build on a value the server has not accepted.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(app->View()->HeldCount(), 2u) << "the raise and the commit wait with the client";
    // The raise goes out first and makes red 5. The commit, based on 1, is then refused; the body
    // runs again, reads 5 and writes 50.
    app->ReleaseWrites();
    Run(heldRaise);
    Run(done);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(AmountOf(Read("red")), 50);
}

TEST_F(CloudTransactionTests, RefusedAtEveryAttemptItFailsWithAbortedAfterTheBoundAndWritesNothing) {
    Run(storage->WriteDocument(Item("red", 1)));
    int attempts = 0;
    auto done = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        auto current = co_await transaction.Get(inventory, "red");
        ++attempts;
        // Each attempt changes the document after it was read, with a new value each time (101,
        // 102 and so on), so no commit can match what its body saw.
        co_await OtherSets("red", 100 + attempts);
        transaction.Write(Item("red", AmountOf(current) + 1));
        transaction.Write(Item("blue", 1));
    });
    EXPECT_EQ(CodeOf(done), CloudErrorCode::Aborted);
    // The counter shows that the body was really run as often as the bound permits, not given up
    // early or repeated further.
    EXPECT_EQ(attempts, VC::ICloudStorage::MaxTransactionAttempts);
    // The last value comes from the other device. Neither this transaction's red nor its blue was
    // stored, although blue itself had no conflict.
    EXPECT_EQ(AmountOf(Read("red")), 100 + attempts);
    EXPECT_EQ(Read("blue"), nullptr);
}

TEST_F(CloudTransactionTests, OfflineItFailsAtOnceWithoutRunningTheBodyAndTheRulesRefuseItsWritesAsABatchs) {
    // The cache is kept and served from, so a local copy of red could be at hand. The transaction
    // must fail offline all the same, because its reads have to come from the server.
    app->KeepCache(true);
    Run(storage->WriteDocument(Item("red", 1)));
    app->ServeFromCache(true);
    Platform::Network::Reachability::SetReachable(false);
    bool ran = false;
    auto offline = storage->RunTransaction([&](VC::ICloudTransaction&) -> Task<> {
        ran = true;
        co_return;
    });
    ASSERT_TRUE(offline.IsFaulted()) << "no waiting while offline";
    EXPECT_TRUE(Holds<VC::NetworkNotReachableException>(InnerFailure(offline)));
    EXPECT_FALSE(ran);
    EXPECT_EQ(app->PendingOperations(), 0u);

    Platform::Network::Reachability::SetReachable(true);
    auto refused = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        transaction.Write(Item("blue", 1));
        // Belongs to another player, so the server refuses it, and the allowed write to blue must
        // fall with it. This body reads nothing, so the refusal cannot come from a conflict.
        transaction.Write(storage->CreateDocumentDraft(UsersInventoryScheme::GetCollectionPath("someone-else"), "red"));
        co_return;
    });
    EXPECT_EQ(CodeOf(refused), CloudErrorCode::PermissionDenied);
    // The closing read should ask the server, not the local copy, whether blue was stored.
    app->ServeFromCache(false);
    EXPECT_EQ(Read("blue"), nullptr);
}

TEST_F(CloudTransactionTests, PastTheWriteTimeItFailsWithATimeoutAndTheBodyIsNeitherResumedNorRunAgain) {
    // The read inside the body stays unanswered, so the body hangs at its first await while the
    // clock runs.
    app->HoldOperations();
    bool resumed = false;
    int attempts = 0;
    auto done = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        ++attempts;
        auto current = co_await transaction.Get(inventory, "red");
        resumed = true;
        transaction.Write(Item("red", AmountOf(current) + 1));
    });
    // 4 x 1.2 = 4.8 seconds is still within the limit; the 2 x 0.15 that follow make 5.1 and go
    // beyond it.
    Frames(4, 1.2);  // 4.8 seconds
    EXPECT_FALSE(done.IsCompleted());
    Frames(2, 0.15);  // 5.1 seconds
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(done)));

    // Now the late answer arrives. The body must stay suspended, because its caller has already
    // been told of the failure and may have released what the body refers to.
    app->ReleaseOperations();
    app->WaitUntilIdle();
    // Ten frames that do not move the clock, to give a wrongly queued continuation the chance to
    // run before the flags are checked.
    Frames(10, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(app->PendingOperations(), 0u);
    EXPECT_EQ(Read("red"), nullptr);

    // A body still awaiting something else when the time runs out sends nothing when it ends.
    other->HoldOperations();
    bool ended = false;
    Platform::Async::TaskCompletionSource<> waitingForOther;
    done = storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
        auto current = co_await transaction.Get(inventory, "red");
        auto otherWrite = OtherSets("blue", 1);
        // Signalled after the write of the other device has started, so the test lets time pass
        // only once the body is past its own read and waiting for something the transaction does
        // not control.
        waitingForOther.TrySetResult();
        co_await otherWrite;
        transaction.Write(Item("red", AmountOf(current) + 1));
        ended = true;
    });
    Run(waitingForOther.Task());
    // Six seconds pass the limit while the body is still waiting for the other client.
    Frames(6, 1.0);
    EXPECT_TRUE(Holds<Platform::TimeoutException>(InnerFailure(done)));
    other->ReleaseOperations();
    other->WaitUntilIdle();
    // The body may take some frames to be resumed after the other client answers. The bound of 600
    // makes the test fail instead of hang if that does not happen.
    for (int i = 0; i < 600 && !ended; ++i) Frames(1, 0);
    ASSERT_TRUE(ended);
    app->WaitUntilIdle();
    // The body did end and even called Write, but the transaction was already over: nothing is
    // pending, and red does not exist.
    EXPECT_EQ(app->PendingOperations(), 0u);
    EXPECT_EQ(Read("red"), nullptr);
}

TEST_F(CloudTransactionTests, ItsFailuresAndItsEndArriveOnTheMainThread) {
    bool endedOnMain = false;
    auto probe = [&]() -> Task<> {
        // The closure may be a temporary here, since it lives until the whole co_await expression
        // is finished.
        co_await storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
            transaction.Write(Item("red", 1));
            co_return;
        });
        endedOnMain = Platform::MainThread::IsCurrent();
    };
    Run(probe());
    EXPECT_TRUE(endedOnMain);

    // Aimed at the commit, so the body has run to its end before the failure. The handler must
    // still be reached on the main thread, and red keeps the 1 from the first transaction.
    app->InjectFailure(Platform::Cloud::CloudOperation::CommitTransaction, CloudErrorCode::Internal);
    bool failedOnMain = false;
    auto failing = [&]() -> Task<> {
        try {
            co_await storage->RunTransaction([&](VC::ICloudTransaction& transaction) -> Task<> {
                transaction.Write(Item("red", 2));
                co_return;
            });
        } catch (const Platform::AggregateException&) {
            failedOnMain = Platform::MainThread::IsCurrent();
        }
    };
    Run(failing());
    EXPECT_TRUE(failedOnMain);
    EXPECT_EQ(AmountOf(Read("red")), 1);
}

class CloudTransactionWithoutCloudTests : public VeskCloudFixture {};

TEST_F(CloudTransactionWithoutCloudTests, NoTransactionRunsBeforeTheCloudStarts) {
    bool ran = false;
    auto done = storage->RunTransaction([&](VC::ICloudTransaction&) -> Task<> {
        ran = true;
        co_return;
    });
    // The failure comes through the returned task, not as a direct throw, and the body is not
    // entered, so it need not check the state of the cloud itself.
    EXPECT_TRUE(Holds<VC::CloudNotInitializedException>(InnerFailure(done)));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace VeskCloudTests
