/*
 * Checks how the cloud is started, how a player is signed in to it, and how the avatar URL of a
 * profile is raised to 256 pixels. The fixture's manager has to be initialized before its
 * authorization can sign anyone in, and both work through the same emulated client, app. The tests
 * steer that client by holding operations, injecting failures and replacing the current user, then
 * look at the finished tasks, the log and the token or profile. The corrector tests at the end
 * need no cloud and compare plain strings.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/CloudException.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Vesk/Cloud/VeskCloudFixture.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/FacebookAvatarQualityCorrector.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/GoogleAvatarQualityCorrector.h"
#include "Vesk/Vesk.Core.Cloud/CloudNotInitializedException.h"
#include "Vesk/Vesk.Core.Cloud/NotAuthorizedInCloudException.h"

namespace VeskCloudTests {
namespace {

using Platform::Cloud::CloudErrorCode;
using Platform::Cloud::CloudOperation;
using Platform::Cloud::CloudUser;
using Platform::Cloud::DependencyStatus;
using Platform::Cloud::UserInfo;

class CloudManagerTests : public VeskCloudFixture {};

TEST_F(CloudManagerTests, CallersOfOneAttemptShareOneCheckAndItsResult) {
    // Holding keeps the first check unanswered while the second call comes in. One pending
    // operation for two calls shows that the second joined the running attempt instead of starting
    // its own.
    app->HoldOperations();
    auto first = manager->Initialize();
    auto second = manager->Initialize();
    EXPECT_EQ(app->PendingOperations(), 1u) << "one dependency check";
    EXPECT_FALSE(first.IsCompleted());
    app->ReleaseOperations();
    EXPECT_TRUE(Run(first));
    EXPECT_TRUE(Run(second));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(VC::CloudContext::IsAlive());

    // The client is idle from here on, so a count of zero after the next call means that this call
    // itself asked for nothing.
    app->WaitUntilIdle();
    auto again = manager->Initialize();
    EXPECT_TRUE(again.IsCompleted()) << "a started cloud answers at once";
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(app->PendingOperations(), 0u);
}

TEST_F(CloudManagerTests, AFailedCheckAnswersFalseAndTheNextCallTriesAgain) {
    // An unavailable dependency is an answer, not an error: the task ends normally with false, and
    // neither the manager nor the context counts as started.
    app->SetDependencyStatus(DependencyStatus::Unavailable);
    EXPECT_FALSE(Run(manager->Initialize()));
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(VC::CloudContext::IsAlive());

    TestSupport::LogCapture log;
    app->SetDependencyStatus(DependencyStatus::Available);
    // Here the check itself fails instead of reporting a status. The caller still gets false
    // rather than an exception, so the log is the only place where the cause shows.
    app->InjectFailure(CloudOperation::DependencyCheck, CloudErrorCode::Internal);
    auto raised = manager->Initialize();
    ASSERT_TRUE(raised.IsCompleted()) << "a check that cannot start answers at once";
    EXPECT_FALSE(raised.Result());
    // Either level is accepted, but the sum must be exactly one: the failure is neither swallowed
    // nor reported twice.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 1u);

    // The injected failure was used up by the call before, and a failed attempt is not remembered,
    // so this call runs a new check and succeeds.
    EXPECT_TRUE(Run(manager->Initialize()));
}

TEST_F(CloudManagerTests, ACheckThatNeverReportsBackAnswersFalseInsteadOfLeavingCallersWaiting) {
    app->HoldOperations();
    auto waiting = manager->Initialize();
    // Capturing starts before the client is dropped, so that whatever is logged while it goes away
    // is counted.
    TestSupport::LogCapture log;
    Platform::Cloud::CloudApp::SetDefaultInstance(nullptr);
    app.reset();  // the client goes away with the check unanswered
    EXPECT_FALSE(Run(waiting));
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_GE(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 1u);
}

class CloudAuthorizationTests : public VeskCloudFixture {};

TEST_F(CloudAuthorizationTests, BeforeTheCloudStartsNothingIsAuthorized) {
    EXPECT_FALSE(authorization->IsAuthorized());
    // Asking for the token early gives an empty result, while asking for the profile throws. The
    // profile's exception also tells the two stages apart: not initialized before the start, not
    // authorized after it.
    EXPECT_FALSE(authorization->GetAuthToken());
    EXPECT_THROW(authorization->GetAuthProfile(), VC::CloudNotInitializedException);
    EXPECT_THROW(Run(authorization->Authorize()), VC::CloudNotInitializedException);
    EXPECT_TRUE(Run(manager->Initialize()));
    EXPECT_FALSE(authorization->IsAuthorized());
    EXPECT_THROW(authorization->GetAuthProfile(), VC::NotAuthorizedInCloudException);
}

TEST_F(CloudAuthorizationTests, SignInCreatesAnAnonymousUserOnceAndKeepsItAcrossRestarts) {
    auto uid = StartAndSignIn();
    EXPECT_TRUE(authorization->IsAuthorized());
    EXPECT_EQ(authorization->GetAuthToken(), VC::AuthToken(uid, VC::AuthMethod::Anonymously));

    // Opens the same installation again. The user is kept with the device, so IsAuthorized holds
    // right after Initialize, and Authorize then returns the stored user instead of creating
    // another.
    UseDevice("deviceA");
    EXPECT_TRUE(Run(manager->Initialize()));
    EXPECT_TRUE(authorization->IsAuthorized()) << "the user is back before any sign-in";
    auto token = Run(authorization->Authorize());
    EXPECT_EQ(token, VC::AuthToken(uid, VC::AuthMethod::Anonymously));
    EXPECT_EQ(token.ToString(), "'" + uid + "', 'Anonymously'");

    UseDevice("deviceB");
    EXPECT_NE(StartAndSignIn(), uid) << "another installation is another player";
}

TEST_F(CloudAuthorizationTests, TwoSignInsAtOnceMakeOneUser) {
    EXPECT_TRUE(Run(manager->Initialize()));
    // With the operations held, both calls are under way before either can see a finished sign-in.
    // If they did not share the work, each could create its own anonymous user and the two ids
    // would differ.
    app->HoldOperations();
    auto first = authorization->Authorize();
    auto second = authorization->Authorize();
    app->ReleaseOperations();
    auto uid = Run(first).UserId();
    EXPECT_EQ(Run(second).UserId(), uid);
    EXPECT_EQ(authorization->GetAuthToken(), VC::AuthToken(uid, VC::AuthMethod::Anonymously));
}

TEST_F(CloudAuthorizationTests, TheIdTokenIsRefreshedOnlyUntilOneRefreshSucceeds) {
    auto uid = StartAndSignIn();  // a new user: no refresh yet
    // One injected failure hits one operation. The first Authorize below meets it and still
    // returns the user; the second finds none left, and its successful refresh ends the
    // refreshing.
    app->InjectFailure(CloudOperation::TokenRefresh, CloudErrorCode::Internal);
    EXPECT_EQ(Run(authorization->Authorize()).UserId(), uid) << "a failed refresh is no error";
    EXPECT_EQ(Run(authorization->Authorize()).UserId(), uid);  // refreshes, succeeds

    // Armed again after the success. A third refresh would use this failure up without a trace,
    // since Authorize hides it; the direct GetIdToken call at the end throws only if it is still
    // waiting.
    app->InjectFailure(CloudOperation::TokenRefresh, CloudErrorCode::Internal);
    Run(authorization->Authorize());
    // The injected failure is still there: the last sign-in did not ask for a token.
    EXPECT_THROW(Run(app->Auth().GetIdToken(true)), Platform::Cloud::CloudException);
}

TEST_F(CloudAuthorizationTests, AFailedAnonymousSignInFailsWithTheClientsErrorInAnAggregate) {
    EXPECT_TRUE(Run(manager->Initialize()));
    app->InjectFailure(CloudOperation::SignIn, CloudErrorCode::Unavailable);
    // The client's exception arrives wrapped in an aggregate, so the test unwraps it before
    // looking at its type.
    auto error = InnerFailure(authorization->Authorize());
    EXPECT_TRUE(Holds<Platform::Cloud::CloudException>(error));
    EXPECT_FALSE(authorization->IsAuthorized());
}

TEST_F(CloudAuthorizationTests, TheProfileComesFromTheSignInProviderWithItsAvatarCorrected) {
    auto uid = StartAndSignIn();
    // The entries are arranged so that each profile field shows its source. The Google entry
    // stands second, yet gives name and avatar because its provider is known. Its e-mail is empty,
    // so the first one found among the providers, other@x, is taken, and the user's own name and
    // e-mail are not used.
    app->Auth().UpdateCurrentUser(CloudUser(
        uid, false, Platform::Cloud::CloudAuth::CloudProviderId,
        {UserInfo{"guest-provider", "", "Other", "other@x", "https://o.example/p.png"},
         UserInfo{Platform::Cloud::CloudAuth::GoogleProviderId, "g1", "Ann", "", "https://lh.example/a/photo=s96-c"}},
        "Own name", "own@x", ""));
    TestSupport::LogCapture log;
    auto profile = authorization->GetAuthProfile();
    EXPECT_EQ(profile.UserId(), uid);
    EXPECT_EQ(profile.Name(), "Ann");
    EXPECT_EQ(profile.Avatar(), "https://lh.example/a/photo=s256-c");
    EXPECT_EQ(profile.Email(), "other@x") << "the first e-mail among the providers";
    EXPECT_EQ(authorization->GetAuthToken()->Method(), VC::AuthMethod::Google);
    // The user's own provider id is looked up too and has no method of its own, which is logged;
    // the Google entry still decides the token's method.
    EXPECT_TRUE(log.Contains("For provider id 'cloud' auth method set as Unknown"));
}

TEST_F(CloudAuthorizationTests, AUserWithoutAKnownProviderUsesItsOwnEntryAndIsUnknown) {
    auto uid = StartAndSignIn();
    // Neither the user's provider id nor its single entry is known, so the method is Unknown and
    // the profile falls back to the user's own fields: Bob as the name and an empty avatar.
    app->Auth().UpdateCurrentUser(CloudUser(uid, false, "custom", {UserInfo{"other", "", "", "", ""}}, "Bob", "", ""));
    TestSupport::LogCapture log;
    EXPECT_EQ(authorization->GetAuthToken()->Method(), VC::AuthMethod::Unknown);
    EXPECT_TRUE(log.Contains("For provider id 'custom' auth method set as Unknown"));
    auto profile = authorization->GetAuthProfile();
    EXPECT_EQ(profile.Name(), "Bob");
    EXPECT_EQ(profile.Avatar(), "");
}

TEST(AvatarQualityCorrectors, GoogleAvatarsGetThe256PixelSizeParameter) {
    VC::GoogleAvatarQualityCorrector google(256);
    // The size goes at the end of the path: an existing =s96-c is replaced, a missing one is
    // appended, and a correct one stays. Query and fragment are kept behind it, and a URL without
    // a path first gets a slash, which gives /=s256-c.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://lh.example/a/x=s96-c", "https://lh.example/a/x=s256-c"},
        {"https://lh.example/a/x", "https://lh.example/a/x=s256-c"},
        {"https://lh.example/a/x=s256-c", "https://lh.example/a/x=s256-c"},
        {"https://lh.example/a/x=s96-c?q=1#f", "https://lh.example/a/x=s256-c?q=1#f"},
        {"https://lh.example", "https://lh.example/=s256-c"},
        {"https://lh.example?sz=50", "https://lh.example/=s256-c?sz=50"},
    };
    for (const auto& c : cases) EXPECT_EQ(google.Correct(c.in), c.out) << c.in;
}

TEST(AvatarQualityCorrectors, FacebookAvatarsGetWidthAndHeightOf256) {
    VC::FacebookAvatarQualityCorrector facebook(256);
    // Missing parameters are appended behind the existing ones, width first.
    EXPECT_EQ(facebook.Correct("https://graph.example/1/picture?type=large"),
              "https://graph.example/1/picture?type=large&width=256&height=256");
    // Parameters already there are changed in place, so height stays before width. The query is
    // written out anew, which turns the %20 of an unrelated parameter into a plus sign.
    EXPECT_EQ(facebook.Correct("https://graph.example/1/picture?height=50&width=50&a=b%20c"),
              "https://graph.example/1/picture?height=256&width=256&a=b+c");
    // A fragment has to stay last, so the new query is put in front of it.
    EXPECT_EQ(facebook.Correct("https://graph.example/1/picture#top"), "https://graph.example/1/picture?width=256&height=256#top");
}

TEST(AvatarQualityCorrectors, AFailingCorrectionIsLoggedAndTheAvatarKept) {
    VC::AvatarQualityCorrector corrector;
    corrector.Register("google", std::make_shared<VC::GoogleAvatarQualityCorrector>(256));
    TestSupport::LogCapture log;
    // The text cannot be read as a URL, so the registered corrector fails. A player's profile must
    // not fail over a picture: the error is logged and the input returned unchanged.
    EXPECT_EQ(corrector.Correct(std::string("not a url"), "google"), "not a url");
    EXPECT_GE(log.Count(Platform::LogLevel::Error) + log.Count(Platform::LogLevel::Exception), 1u);
    // An unregistered provider id is no error, and a missing avatar stays missing even when a
    // corrector is registered.
    EXPECT_EQ(corrector.Correct(std::string("https://x/y"), "unregistered"), "https://x/y");
    EXPECT_EQ(corrector.Correct(std::nullopt, "google"), std::nullopt);
}

}  // namespace
}  // namespace VeskCloudTests
