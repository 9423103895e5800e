/*
 * The framework creates the application object and calls OnCreate, which publishes it through
 * Current and makes the sound and vibration services. The fakes exist from construction, and the
 * getters hand out the same shared objects on each call, so a test that reaches them through
 * Current sees what the game did to them. OnDestroy withdraws the object again, so Current is
 * valid only between the two calls.
 */
#pragma once
// The game's application object for screen tests: the real sound and vibration services, ads
// and analytics in memory, sinks that start at once, and no backend (its getters answer none).
#include <memory>

#include "Scripts/App/Analytics/IAdRevenueTrackingModel.h"
#include "Scripts/App/Analytics/IAnalyticsService.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Scripts/App/Services/AudioService.h"
#include "Scripts/App/Services/VibrationService.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/RecordingGameAnalyticsService.h"

namespace GameScreenTests {

namespace Analytics = Korvashane::Tessaline::App::Analytics;

// Reports Ready even before Initialize has run, and drops events, so a test that wants to see
// events has to supply a sink of its own.
class ReadySink : public Analytics::IAnalyticsService {
public:
    Analytics::ServiceState State() const override { return Analytics::ServiceState::Ready; }
    Platform::Async::Task<> Initialize() override { co_return; }
    void TrackEvent(const std::string&, const Analytics::OptionalAnalyticsArgs&) override {}
};

class QuietAdRevenueTracking : public Analytics::IAdRevenueTrackingModel {
public:
    // The clean-up is the start-up sequence's last step: a count of its runs.
    int cleanUps = 0;
    void Initialize() override {}
    // Nothing is sent; a test can wait for the count to rise to know that the start-up sequence
    // has got this far.
    void SendReceivedAdRevenue() override { ++cleanUps; }
    void Dispose() override {}
};

class TestGameApplication : public Korvashane::Tessaline::App::ITessalineApplication {
public:
    // The one instance the framework made; the tests reach its fakes through it.
    static TestGameApplication* Current() { return s_current; }

    // `audio` and `vibration` are null until this has run, unlike the fakes, which are made with
    // the object.
    void OnCreate() override {
        s_current = this;
        audio = Korvashane::Tessaline::App::Services::AudioService::Create();
        vibration = std::make_shared<Korvashane::Tessaline::App::Services::VibrationService>();
    }
    // Current answers null from here on. A test that needs a fake after the application has gone
    // must keep its own shared pointer to it.
    void OnDestroy() override { s_current = nullptr; }

    std::shared_ptr<Analytics::IGameAnalyticsService> GetGameAnalyticsService() override { return analytics; }
    std::shared_ptr<Analytics::IAnalyticsService> GetAttributionService() override { return sink; }
    // Chosen anew on each call, so a sink assigned to `social` reaches only callers that ask
    // afterwards. A test has to set it before the code under test fetches the service.
    std::shared_ptr<Analytics::IAnalyticsService> GetSocialService() override { return social ? social : sink; }
    std::shared_ptr<Analytics::IAnalyticsService> GetCloudAnalyticsService() override { return sink; }
    std::shared_ptr<Analytics::IAdRevenueTrackingModel> GetAdRevenueTrackingModel() override { return revenue; }
    std::shared_ptr<Korvashane::Tessaline::App::Ads::IAdsGateway> GetAdsGateway() override { return ads; }
    std::shared_ptr<Korvashane::Tessaline::App::Services::IAudioService> GetAudioService() override { return audio; }
    std::shared_ptr<Korvashane::Tessaline::App::Services::IVibrationService> GetVibrationService() override {
        return vibration;
    }
    // An empty shared pointer, as for the other backend services and the navigator below; code
    // that runs under this application must check for null before it uses them.
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> GetGamesService() override { return {}; }
    std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService> GetDailyChallengesService()
        override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService()
        override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> GetUsersService() override { return {}; }
    std::shared_ptr<Korvashane::Tessaline::App::IApplicationNavigator> GetApplicationNavigator() override {
        return {};
    }

    std::shared_ptr<TestSupport::FakeAdsGateway> ads = std::make_shared<TestSupport::FakeAdsGateway>();
    std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics =
        std::make_shared<TestSupport::RecordingGameAnalyticsService>();
    // One object serves attribution, cloud analytics and, by default, the social service.
    std::shared_ptr<ReadySink> sink = std::make_shared<ReadySink>();
    // The social sink when a test gives one of its own, else the ready sink.
    std::shared_ptr<Analytics::IAnalyticsService> social;
    std::shared_ptr<QuietAdRevenueTracking> revenue = std::make_shared<QuietAdRevenueTracking>();
    std::shared_ptr<Korvashane::Tessaline::App::Services::IAudioService> audio;
    std::shared_ptr<Korvashane::Tessaline::App::Services::IVibrationService> vibration;

private:
    // Being inline, the variable is a single one shared by every source file that includes this
    // header. It does not own the object.
    static inline TestGameApplication* s_current = nullptr;
};

}  // namespace GameScreenTests
