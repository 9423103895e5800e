/*
 * Tests how sign-in callbacks reach a listener, and that the Google and Facebook modules each keep
 * one gateway. The proxy may be called from a thread of the platform; it then queues the call
 * until the main thread runs its next frame, and on the main thread it forwards at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Tests/Support/FrameFixture.h"
#include "Vesk/Vesk.Data.Facebook/DI/FacebookDataModule.h"
#include "Vesk/Vesk.Data.Google/DI/GoogleDataModule.h"
#include "Vesk/Vesk.Data.Google/GoogleSignInListenerProxy.h"

using namespace Korvashane::Vesk::Data::Google;
using Korvashane::Vesk::Data::Facebook::DI::FacebookDataModule;
using Korvashane::Vesk::Data::Google::DI::GoogleDataModule;

namespace {

// Notes every call as text, together with whether it arrived on the main thread.
class RecordingListener final : public IGoogleSignInListener {
public:
    void OnSignInFail(const std::string& reason) override { Record("fail:" + reason); }
    void OnSignInResult(const std::string& token) override { Record("result:" + token); }
    void Record(const std::string& call) {
        calls.push_back(call);
        onMainThread.push_back(std::this_thread::get_id() == mainThread);
    }
    std::vector<std::string> calls;
    std::vector<bool> onMainThread;
    // Taken when the object is constructed, so the listener must be created on the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
};

using GoogleSignInListenerProxyTest = TestSupport::FrameFixture;

}  // namespace

TEST_F(GoogleSignInListenerProxyTest, CallbacksFromAPlatformThreadReachTheListenerOnTheMainThread) {
    auto listener = std::make_shared<RecordingListener>();
    GoogleSignInListenerProxy proxy(listener);
    std::thread platform([&] {
        proxy.onSignInResult("abc");
        proxy.onSignInFail("cancelled");
    });
    // After the join both callbacks have returned, so the empty list shows that they were queued
    // and not merely late.
    platform.join();
    EXPECT_TRUE(listener->calls.empty());
    // One frame delivers both calls, in the order in which they were made.
    Frame();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"result:abc", "fail:cancelled"}));
    EXPECT_EQ(listener->onMainThread, (std::vector<bool>{true, true}));
}

TEST_F(GoogleSignInListenerProxyTest, OnTheMainThreadTheListenerIsCalledAtOnce) {
    auto listener = std::make_shared<RecordingListener>();
    // No frame runs here: the call must reach the listener before this statement ends and the
    // temporary proxy is gone.
    GoogleSignInListenerProxy(listener).onSignInFail("no network");
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"fail:no network"}));
}

TEST_F(GoogleSignInListenerProxyTest, WithoutAListenerCallbacksDoNothing) {
    GoogleSignInListenerProxy proxy(nullptr);
    std::thread platform([&] { proxy.onSignInResult("abc"); });
    platform.join();
    // The missing listener has to be tolerated on both paths, when the queued call runs in the
    // frame and in the direct call below.
    EXPECT_NO_THROW(Frame());
    EXPECT_NO_THROW(proxy.onSignInFail("x"));
}

TEST(SignInProviderModules, HandOutOneGatewayEach) {
    GoogleDataModule google;
    EXPECT_NE(google.GetGoogleGatewayProvider()->Provide(), nullptr);
    EXPECT_EQ(google.GetGoogleGatewayProvider()->Provide(), google.GetGoogleGatewayProvider()->Provide());
    FacebookDataModule facebook;
    EXPECT_NE(facebook.GetFacebookGatewayProvider()->Provide(), nullptr);
    EXPECT_EQ(facebook.GetFacebookGatewayProvider()->Provide(),
              facebook.GetFacebookGatewayProvider()->Provide());
}
