// The client's held writes and its cache, as a client that keeps documents offline shows them.
#include <gtest/gtest.h>

#include <optional>

#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Network/Reachability.h"
#include "Tests/Platform/Cloud/CloudTestFixture.h"

namespace CloudTests {
namespace {

using namespace Platform::Cloud;

class ClientViewTests : public CloudFixture {};

// Two clients of the same user watch one pair of writes: app holds them, while deviceB shows what
// the server has. The server starts with red at amount 1. The held writes raise red to 5 and add
// blue, so any answer with 5 or with blue before the release can only come from app's own held
// writes.
TEST_F(ClientViewTests, AHeldWriteIsShownAsPendingUntilReleasedAndOnlyThenReachesTheServer) {
    auto uid = SignIn();
    // Wrapped in an optional so that the reference can be destroyed before the client at the end
    // of the test.
    std::optional items = app->Documents().Collection("vesk_users/" + uid + "/inventory");
    Run(items->Document("red").Set({{"amount", 1}, {"colour", "red"}}));
    auto other = Device("deviceB");
    Run(other->Auth().SignInWithExistingAccount(ServerOperator(app->Server()).IssueCredential(uid)));

    app->HoldWrites();
    auto raise = items->Document("red").Set({{"amount", 5}}, SetOptions::MergeAll);
    auto add = app->Documents().Batch().Set(items->Document("blue"), {{"amount", 2}}).Commit();
    // 600 frames of 1/60 s are ten seconds of game time; passing time alone must not let a held
    // write through.
    Frames(600, 1.0 / 60);
    EXPECT_FALSE(raise.IsCompleted());
    EXPECT_FALSE(add.IsCompleted());
    EXPECT_EQ(app->PendingOperations(), 2u);

    // The server's {amount 1, colour red} with the held {amount 5} laid over it gives {5, red}.
    // The result counts as pending but not as cached.
    auto red = Run(items->Document("red").Get());
    EXPECT_TRUE(red.Metadata().hasPendingWrites);
    EXPECT_FALSE(red.Metadata().isFromCache);
    EXPECT_EQ(red.GetField("amount")->AsInt64(), 5);
    EXPECT_EQ(red.GetField("colour")->AsString(), "red") << "merged over what the server holds";
    // Blue exists only as a held write, yet the listing has it: two documents here, one on the
    // server.
    auto listed = Run(items->Get());
    ASSERT_EQ(listed.Size(), 2u);
    for (const auto& document : listed.Documents()) EXPECT_TRUE(document.Metadata().hasPendingWrites) << document.Id();
    auto filtered = Run(items->WhereEqualTo("amount", Value(1)).Get());
    EXPECT_EQ(filtered.Size(), 0u) << "the held raise takes red out of what the query matches";

    // The server and every other device still see what it held before.
    auto seen = Run(other->Documents().Collection("vesk_users/" + uid + "/inventory").Get());
    ASSERT_EQ(seen.Size(), 1u);
    EXPECT_EQ(seen.Documents()[0].GetField("amount")->AsInt64(), 1);
    EXPECT_FALSE(seen.Documents()[0].Metadata().hasPendingWrites);

    // The failure is aimed at batch commits, so the single write of red succeeds and only the
    // batch with blue is lost. The server therefore still lists one document afterwards.
    app->InjectFailure(CloudOperation::CommitBatch, CloudErrorCode::Unavailable);
    app->ReleaseWrites();
    Run(raise);
    EXPECT_EQ(FailureOf(add), CloudErrorCode::Unavailable) << "released writes go through the usual checks";
    seen = Run(other->Documents().Collection("vesk_users/" + uid + "/inventory").Get());
    ASSERT_EQ(seen.Size(), 1u);
    EXPECT_EQ(seen.Documents()[0].GetField("amount")->AsInt64(), 5);
    EXPECT_FALSE(Run(items->Document("red").Get()).Metadata().hasPendingWrites);

    app->HoldWrites();
    auto lost = items->Document("sea").Set({{"amount", 3}});
    items.reset();  // it holds the client too
    app.reset();
    EXPECT_TRUE(lost.IsCanceled()) << "a held write goes away with its client";
}

TEST_F(ClientViewTests, TheCacheAnswersWithWhatTheClientLastSawWithoutTheNetworkOrTheServer) {
    auto uid = SignIn();
    auto items = app->Documents().Collection("vesk_users/" + uid + "/inventory");
    Run(items.Document("unseen").Set({{"amount", 9}}));
    app->KeepCache(true);
    Run(items.Document("red").Set({{"amount", 1}}));
    Run(items.Document("blue").Set({{"amount", 2}}));
    auto other = Device("deviceB");
    Run(other->Auth().SignInWithExistingAccount(ServerOperator(app->Server()).IssueCredential(uid)));
    // Changed from the other device, red is now 7 on the server and 1 in this client's cache, so
    // the amount read tells which of the two answered.
    Run(other->Documents().Document("vesk_users/" + uid + "/inventory/red").Set({{"amount", 7}}));

    // With the network off and the server silent as well, a read that asked the server would fail
    // or never finish.
    app->ServeFromCache(true);
    Platform::Network::Reachability::SetReachable(false);
    app->SetServerSilent(true);
    auto red = Run(items.Document("red").Get());
    EXPECT_TRUE(red.Metadata().isFromCache);
    EXPECT_EQ(red.GetField("amount")->AsInt64(), 1) << "as this client last saw it";
    EXPECT_FALSE(Run(items.Document("unseen").Get()).Exists()) << "written before the cache was kept";
    // The filter runs over the cached values: red's 1 is too small and blue's 2 fits. On the
    // server red's 7 and unseen's 9 would match too.
    auto listed = Run(items.WhereGreaterThanOrEqualTo("amount", Value(2)).Get());
    ASSERT_EQ(listed.Size(), 1u);
    EXPECT_EQ(listed.Documents()[0].Id(), "blue");
    EXPECT_TRUE(listed.Documents()[0].Metadata().isFromCache);
    EXPECT_TRUE(listed.Metadata().isFromCache);

    Platform::Network::Reachability::SetReachable(true);
    app->SetServerSilent(false);
    app->ServeFromCache(false);
    red = Run(items.Document("red").Get());
    EXPECT_FALSE(red.Metadata().isFromCache);
    EXPECT_EQ(red.GetField("amount")->AsInt64(), 7);
    // Back to the cache, which now answers 7 instead of 1, because the server read just before
    // replaced the older copy.
    app->ServeFromCache(true);
    EXPECT_EQ(Run(items.Document("red").Get()).GetField("amount")->AsInt64(), 7) << "the read was remembered";
}

}  // namespace
}  // namespace CloudTests
