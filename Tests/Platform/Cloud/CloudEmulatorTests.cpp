/*
 * Runs the cloud client and its emulated server through sign-in, lost sessions, missing network,
 * delays and injected failures. Destroying the client and opening the same device folder again
 * stands for a restart, while another folder stands for another device on the same server file.
 * Requests are answered asynchronously, so the tests set up a hold, a fault or a delay before they
 * send the request it should affect. Reachability is switched through static calls and is not tied
 * to one client. The last group of tests works on the server file itself: where it is created, and
 * what happens when a document stored in it is damaged.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "Platform/CloudOperator/ServerOperator.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/Files.h"
#include "Tests/Platform/Cloud/CloudTestFixture.h"
#include "Tests/Support/LogCapture.h"

namespace CloudTests {
namespace {

using namespace Platform::Cloud;

class CloudEmulatorTests : public CloudFixture {};

TEST_F(CloudEmulatorTests, AnAnonymousAccountIsCreatedOnceAndStaysSignedInAcrossRestarts) {
    EXPECT_FALSE(app->Auth().CurrentUser());
    auto user = Run(app->Auth().SignInAnonymously());
    EXPECT_TRUE(user.IsAnonymous());
    EXPECT_EQ(user.Uid().size(), 28u);
    EXPECT_EQ(app->Auth().CurrentUser(), user);

    // The first client is destroyed before the second opens the same folder, so the user found
    // afterwards can only come from the session saved on disk.
    app.reset();
    app = Device("deviceA");
    ASSERT_TRUE(app->Auth().CurrentUser());
    EXPECT_EQ(app->Auth().CurrentUser()->Uid(), user.Uid());

    auto other = Device("deviceB");
    EXPECT_FALSE(other->Auth().CurrentUser()) << "another device has its own session";
}

TEST_F(CloudEmulatorTests, ACorruptSessionIsLoggedAndKeptAsideAndNobodyIsSignedIn) {
    // The damaged file is put in place before the device is created, so the client meets it on its
    // first start. It is valid JSON with the wrong shape, which has to be treated as unreadable
    // too.
    Platform::Storage::WriteFileAtomically(temp / "deviceC" / CloudAuth::SessionFileName, "{\"user\": 5}");
    TestSupport::LogCapture log;
    auto device = Device("deviceC");
    EXPECT_FALSE(device->Auth().CurrentUser());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(std::filesystem::exists(temp / "deviceC" / (std::string(CloudAuth::SessionFileName) + ".corrupt")));
}

// A session whose credential the server refuses: the account is gone from the server, or
// the credential never proved it.
TEST_F(CloudEmulatorTests, ASessionTheServerRefusesIsSetAsideAtTheTokenRefreshAndTheNextSignInMakesANewAccount) {
    const auto session = temp / "deviceA" / CloudAuth::SessionFileName;
    // SQLite keeps a database's recent changes in files next to it, so these have to go together
    // with the main file; a leftover one would belong to a database that no longer exists. The
    // client must be closed before this is called.
    const auto removeServer = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(std::filesystem::path(temp / "server.sqlite").concat(suffix));
    };
    struct Case {
        const char* name;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"the server file is deleted", removeServer},
        {"the server file is another cloud's",
         [&] {
             // Builds a different server at the same path, with its own device folder so that
             // deviceA's saved session is not touched. The server then works and has an account,
             // just not the one the session names.
             removeServer();
             Platform::Cloud::CloudAppOptions options;
             options.serverFile = temp / "server.sqlite";
             options.deviceFolder = temp / "elsewhere";
             auto other = Platform::Cloud::CloudApp::Create(options);
             Run(other->Auth().SignInAnonymously());
         }},
        {"the session's credential is made up",
         [&] {
             // The account still exists on the server here and the uid stays right; only the
             // credential is changed. Looking up the uid would therefore not be enough to refuse
             // it.
             auto json = nlohmann::json::parse(*Platform::Storage::ReadFile(session));
             const auto uid = json.at("user").at("uid").get<std::string>();
             json["credential"] = uid + "." + std::string(64, '0');
             Platform::Storage::WriteFileAtomically(session, json.dump());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty deviceA folder; otherwise the sign-in could pick up the
        // session left by the case before. The client is closed first because it uses that folder.
        app.reset();
        std::filesystem::remove_all(temp / "deviceA");
        app = Device("deviceA");
        const auto lost = SignIn();
        app.reset();
        // The damage is done between two runs of the client, so the next start finds a saved
        // session that was valid when it was written.
        c.lose();
        // Taken after the damage and before the restart, so the file set aside later can be
        // compared with exactly what the client found.
        const auto refusedText = Platform::Storage::ReadFile(session);
        ASSERT_TRUE(refusedText);

        TestSupport::LogCapture log;
        app = Device("deviceA");
        ASSERT_TRUE(app->Auth().CurrentUser()) << "the session is read as it is";
        // Starting up trusts the saved session without asking the server. The forced refresh is
        // where the server gets to refuse it, and from then on the device has neither a user nor a
        // credential.
        EXPECT_EQ(FailureOf(app->Auth().GetIdToken(true)), CloudErrorCode::Unauthenticated);
        EXPECT_FALSE(app->Auth().CurrentUser());
        EXPECT_TRUE(app->Auth().CurrentCredential().Empty());
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the server refuses the credential of the saved session"));
        EXPECT_FALSE(std::filesystem::exists(session));
        EXPECT_EQ(Platform::Storage::ReadFile(std::filesystem::path(session).concat(".refused")), refusedText)
            << "kept aside, not deleted";

        const auto fresh = SignIn();
        EXPECT_NE(fresh, lost);
        // A write into the new user's own tree shows that the server accepts the new credential,
        // and not only that the client has a new uid.
        Run(app->Documents().Document("vesk_users/" + fresh).Set({{"a", 1}}));
        EXPECT_FALSE(Run(app->Auth().GetIdToken(true)).empty());
        // Another restart checks that the new session was saved in place of the refused one and
        // did not live in memory only.
        app.reset();
        app = Device("deviceA");
        ASSERT_TRUE(app->Auth().CurrentUser());
        EXPECT_EQ(app->Auth().CurrentUser()->Uid(), fresh) << "the new account is the session from then on";
    }
}

TEST_F(CloudEmulatorTests, ASessionIsKeptWhileTheServerCannotBeAsked) {
    const auto uid = SignIn();
    app.reset();
    // With its account gone, the server would refuse this session if it were asked. The two
    // failures that follow both arise before that, so neither may cost the device its sign-in.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(std::filesystem::path(temp / "server.sqlite").concat(suffix));
    app = Device("deviceA");
    Platform::Network::Reachability::SetReachable(false);
    EXPECT_EQ(FailureOf(app->Auth().GetIdToken(true)), CloudErrorCode::Unavailable);
    // An injected failure carries the same code as a real refusal. The client must tell the two
    // apart by where the answer came from, because the code alone would sign the user out.
    app->InjectFailure(CloudOperation::TokenRefresh, CloudErrorCode::Unauthenticated);
    Platform::Network::Reachability::SetReachable(true);
    EXPECT_EQ(FailureOf(app->Auth().GetIdToken(true)), CloudErrorCode::Unauthenticated);
    ASSERT_TRUE(app->Auth().CurrentUser()) << "only the server's own refusal signs the device out";
    EXPECT_EQ(app->Auth().CurrentUser()->Uid(), uid);
    EXPECT_TRUE(std::filesystem::exists(temp / "deviceA" / CloudAuth::SessionFileName));
}

TEST_F(CloudEmulatorTests, ASignInStartedBeforeAnotherFinishedGetsThatSameAccount) {
    // Holding makes sure that both sign-ins have started before either can finish. Without it the
    // first might be done early, and the second would just find a signed-in user.
    app->HoldOperations();
    auto first = app->Auth().SignInAnonymously();
    auto second = app->Auth().SignInAnonymously();
    app->ReleaseOperations();
    EXPECT_EQ(Run(first), Run(second));
    EXPECT_EQ(app->Auth().CurrentUser(), Run(first));
}

TEST_F(CloudEmulatorTests, AResultIsSeenOnlyOnceItsRequestNoLongerCountsAsPending) {
    auto uid = SignIn();
    auto doc = app->Documents().Document("vesk_users/" + uid);
    // Guards an order between threads: the count of pending requests must drop before the result
    // becomes visible. A wrong order would show only now and then, hence a hundred reads instead
    // of one.
    for (int i = 0; i < 100; ++i) {
        auto read = doc.Get();
        Run(read);
        ASSERT_EQ(app->PendingOperations(), 0u) << "after read " << i;
    }
}

TEST_F(CloudEmulatorTests, TimestampsBeyondWhatASystemTimeHoldsAreRefusedNotWrapped) {
    // The time in range must convert exactly, down to the 5 nanoseconds.
    EXPECT_EQ(Timestamp(1'700'000'000, 5).ToTimePoint().time_since_epoch(),
              std::chrono::seconds(1'700'000'000) + std::chrono::nanoseconds(5));
    // Where system time is counted in 64-bit nanoseconds, the limit is about 9.2 * 10^18. The
    // first value is about 2.5 * 10^20 nanoseconds, so multiplying without a check would wrap
    // round to a wrong but believable date.
    for (std::int64_t seconds : {std::int64_t{253'402'300'799}, std::int64_t{-62'135'596'800}})
        EXPECT_THROW((void)Timestamp(seconds, 0).ToTimePoint(), Platform::ArgumentOutOfRangeException) << seconds;
}

TEST_F(CloudEmulatorTests, TheForcedTokenRefreshNeedsTheNetworkAndASignedInUser) {
    EXPECT_EQ(FailureOf(app->Auth().GetIdToken(true)), CloudErrorCode::Unauthenticated);
    auto uid = SignIn();
    auto first = Run(app->Auth().GetIdToken(true));
    EXPECT_NE(first.find(uid), std::string::npos);
    // Two forced refreshes in a row must give different tokens, which shows that the second was
    // not answered with the token already at hand.
    EXPECT_NE(Run(app->Auth().GetIdToken(true)), first);
    Platform::Network::Reachability::SetReachable(false);
    EXPECT_EQ(FailureOf(app->Auth().GetIdToken(true)), CloudErrorCode::Unavailable);
    EXPECT_EQ(FailureOf(app->Auth().SignInAnonymously()), CloudErrorCode::Unavailable);
}

TEST_F(CloudEmulatorTests, OfflineRequestsFailAndWriteNothingButDoNotFailAtOnce) {
    auto uid = SignIn();
    auto doc = app->Documents().Document("vesk_users/" + uid);
    Platform::Network::Reachability::SetReachable(false);
    // Held so that the check for an unfinished write does not race with the worker, which might
    // otherwise have failed the request already.
    app->HoldOperations();
    auto write = doc.Set({{"a", 1}});
    EXPECT_FALSE(write.IsCompleted()) << "a client never answers at once";
    app->ReleaseOperations();
    EXPECT_EQ(FailureOf(write), CloudErrorCode::Unavailable);
    EXPECT_EQ(FailureOf(doc.Get()), CloudErrorCode::Unavailable);
    Platform::Network::Reachability::SetReachable(true);
    // Once the network is back the document is still missing, so the failed write was neither
    // stored nor queued to be sent later.
    EXPECT_FALSE(Run(doc.Get()).Exists());
}

TEST_F(CloudEmulatorTests, AHeldOperationStaysPendingWhileTimePassesUntilReleased) {
    auto uid = SignIn();
    app->HoldOperations();
    auto write = app->Documents().Document("vesk_users/" + uid).Set({{"a", 1}});
    Frames(600, 1.0 / 60);  // ten seconds of frames
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_EQ(app->PendingOperations(), 1u);
    app->ReleaseOperations();
    Run(write);
    app->WaitUntilIdle();
    EXPECT_EQ(app->PendingOperations(), 0u);
}

TEST_F(CloudEmulatorTests, ASilentServerNeverAnswersWhileTheClientStillAnswersWhatItKnowsItself) {
    auto uid = SignIn();
    app->SetServerSilent(true);
    // An optional, so that the reference can be given up before the client at the end of the test;
    // while it exists the client would not go away.
    std::optional doc = app->Documents().Document("vesk_users/" + uid);
    auto write = doc->Set({{"a", 1}});
    auto signIn = app->Auth().SignInAnonymously();
    // These three answers come from the client's side: the dependency check, the missing network
    // and the injected failure. They must arrive although the server is silent, so they have to be
    // decided before a request is handed to it.
    EXPECT_EQ(Run(app->CheckAndFixDependencies()), DependencyStatus::Available);
    Platform::Network::Reachability::SetReachable(false);
    EXPECT_EQ(FailureOf(doc->Get()), CloudErrorCode::Unavailable);
    Platform::Network::Reachability::SetReachable(true);
    app->InjectFailure(CloudOperation::GetDocument, CloudErrorCode::Internal);
    EXPECT_EQ(FailureOf(doc->Get()), CloudErrorCode::Internal);

    // Neither a hold followed by a release nor the end of the silence may bring back requests that
    // the server has already swallowed. The write and the sign-in stay open and make up the two
    // pending operations, while a new read is answered.
    app->HoldOperations();
    app->ReleaseOperations();
    app->SetServerSilent(false);
    Frames(600, 1.0 / 60);  // ten seconds of frames
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_FALSE(signIn.IsCompleted());
    EXPECT_EQ(app->PendingOperations(), 2u);
    EXPECT_FALSE(Run(doc->Get()).Exists()) << "the server answers again, and the silent write never arrived";

    doc.reset();  // it holds the app too
    app.reset();
    EXPECT_TRUE(write.IsCanceled());
    EXPECT_TRUE(signIn.IsCanceled());
}

TEST_F(CloudEmulatorTests, TheEmulatorGoesAwayWithoutWaitingOutTheLatencyOfARequest) {
    auto uid = SignIn();
    // The latency is 3600 seconds, an hour, so a shutdown that waited for the request would hang
    // the test here.
    app->SetLatency(3600);
    auto write = app->Documents().Document("vesk_users/" + uid).Set({{"a", 1}});
    // Time for the worker to take the request and start waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    app.reset();
    EXPECT_TRUE(write.IsCanceled());
    // A new client on the same device picks up the saved session and finds no document, so the
    // cancelled write did not reach the server. The temporary client lives until the end of the
    // statement and so outlasts the read.
    EXPECT_FALSE(Run(Device("deviceA")->Documents().Document("vesk_users/" + uid).Get()).Exists());
}

TEST_F(CloudEmulatorTests, InjectedFailuresHitOnlyTheirKindOfRequestAndOnlyAsOftenAsAsked) {
    auto uid = SignIn();
    // The failure is meant for two writes. The read in between is not hit and does not use up a
    // count, so the second write still fails and the third goes through.
    app->InjectFailure(CloudOperation::SetDocument, CloudErrorCode::Internal, 2);
    auto doc = app->Documents().Document("vesk_users/" + uid);
    EXPECT_EQ(FailureOf(doc.Set({{"a", 1}})), CloudErrorCode::Internal);
    EXPECT_FALSE(Run(doc.Get()).Exists());
    EXPECT_EQ(FailureOf(doc.Set({{"a", 1}})), CloudErrorCode::Internal);
    Run(doc.Set({{"a", 1}}));
    EXPECT_TRUE(Run(doc.Get()).Exists());

    app->InjectFailure(CloudOperation::DependencyCheck, CloudErrorCode::Internal);
    // This failure is thrown by the call itself, before there is a task to wait for, unlike the
    // failures of document requests. With no count given it strikes once, and the next check
    // succeeds.
    EXPECT_THROW((void)app->CheckAndFixDependencies(), CloudException);
    EXPECT_EQ(Run(app->CheckAndFixDependencies()), DependencyStatus::Available);
    // Unlike an injected failure, a status is a normal result: the task completes and reports it.
    app->SetDependencyStatus(DependencyStatus::Unavailable);
    EXPECT_EQ(Run(app->CheckAndFixDependencies()), DependencyStatus::Unavailable);
}

TEST_F(CloudEmulatorTests, TwoInstallationsSharingOneServerFileSeeEachOthersWrites) {
    auto player1 = SignIn();
    auto secondDevice = Device("deviceB");
    auto player2 = Run(secondDevice->Auth().SignInAnonymously()).Uid();
    ASSERT_NE(player1, player2);

    // Two players: each sees the other's shared entry, never the other's own tree.
    Run(app->Documents()
            .Document("vesk_tournaments_seasons_players/s1-" + player1)
            .Set({{"user_id", player1}, {"season_id", "s1"}}));
    Run(secondDevice->Documents()
            .Document("vesk_tournaments_seasons_players/s1-" + player2)
            .Set({{"user_id", player2}, {"season_id", "s1"}}));
    EXPECT_EQ(Run(app->Documents().Collection("vesk_tournaments_seasons_players").Get()).Size(), 2u);

    // One player on two devices.
    auto thirdDevice = Device("deviceC");
    // The operator issues a credential for player1 on the shared server, so this device signs in
    // to the existing account and does not create one.
    Run(thirdDevice->Auth().SignInWithExistingAccount(ServerOperator(app->Server()).IssueCredential(player1)));
    Run(app->Documents().Document("vesk_users/" + player1 + "/wallets/coins").Set({{"balance", std::int64_t{42}}}));
    auto seen = Run(thirdDevice->Documents().Document("vesk_users/" + player1 + "/wallets/coins").Get());
    EXPECT_EQ(seen.GetField("balance")->AsInt64(), 42);

    try {
        // Same server and same path as the read that just succeeded on deviceC; only the signed-in
        // user differs.
        Run(secondDevice->Documents().Document("vesk_users/" + player1 + "/wallets/coins").Get());
        ADD_FAILURE() << "another player read the wallet";
    } catch (const CloudException& e) {
        EXPECT_EQ(e.Code(), CloudErrorCode::PermissionDenied);
    }
    try {
        Run(thirdDevice->Auth().SignInWithExistingAccount("nobody"));
        ADD_FAILURE();
    } catch (const CloudException& e) {
        EXPECT_EQ(e.Code(), CloudErrorCode::NotFound);
    }
}

}  // namespace
}  // namespace CloudTests

namespace CloudTests {
namespace {

using namespace Platform::Cloud;

class CloudServerFileTests : public CloudFixture {
protected:
    // The environment variable and the data folder belong to the whole process. Left set, they
    // would send clients of later tests to this test's files.
    void TearDown() override {
        unsetenv(CloudApp::ServerFileVariable);
        Platform::Storage::DataFolder::SetPath({});
        CloudFixture::TearDown();
    }
};

TEST_F(CloudServerFileTests, ByDefaultTheServerLivesInTheDataFolderUnlessASharedFileIsNamed) {
    Platform::Storage::DataFolder::SetPath(temp / "data");
    // Creating the client is enough to make the server file, so it is closed again at once.
    CloudApp::Create().reset();
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / CloudApp::DefaultServerFileName));

    // The data folder is still set at this point, which shows that the named file takes precedence
    // over the default one.
    setenv(CloudApp::ServerFileVariable, (temp / "shared" / "cloud.sqlite").c_str(), 1);
    auto installation = CloudApp::Create();
    EXPECT_TRUE(std::filesystem::exists(temp / "shared" / "cloud.sqlite"));
}

TEST_F(CloudServerFileTests, ACorruptStoredDocumentIsLoggedSkippedAndNeverMergedAway) {
    auto uid = SignIn();
    auto items = app->Documents().Collection("vesk_users/" + uid + "/inventory");
    Run(items.Document("good").Set({{"a", 1}}));
    Run(items.Document("bad").Set({{"a", 1}}));
    {
        // Goes round the client and damages the row with SQLite itself, since the client would
        // only write well-formed fields. The text is cut off after the key, and the path pattern
        // matches just the document bad.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((temp / "server.sqlite").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE documents SET fields = '{\"a\":' WHERE path LIKE '%/bad';", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Starts after the damage and before the listing, so the error it finds comes from the reads
    // below.
    TestSupport::LogCapture log;
    // One unreadable document must not spoil the whole listing: good is still returned, and bad is
    // left out and reported in the log.
    auto all = Run(items.Get());
    ASSERT_EQ(all.Size(), 1u);
    EXPECT_EQ(all.Documents()[0].Id(), "good");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "bad"));

    // Takes any kind of task, because a read and a write complete with different results.
    auto expectDataLoss = [](const auto& task) {
        try {
            Run(task);
            ADD_FAILURE() << "accepted";
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Code(), CloudErrorCode::DataLoss);
        }
    };
    // Asked for by name, the damaged document is an error and not a missing one; reporting it as
    // missing would invite the caller to create it anew.
    expectDataLoss(items.Document("bad").Get());
    // A merge has to start from the stored fields, which cannot be read. Treating them as empty
    // would store {b: 2} and silently drop whatever the document held.
    expectDataLoss(items.Document("bad").Set({{"b", 2}}, SetOptions::MergeAll));
    Run(items.Document("bad").Set({{"b", 2}}));  // a whole new document may replace it
    EXPECT_EQ(Run(items.Document("bad").Get()).Fields(), (MapValue{{"b", 2}}));
}

}  // namespace
}  // namespace CloudTests
