/*
 * Supplies the application object that dialogs ask for their services, with getters that read one
 * static set of slots at every call. A test fills the slots through Services() and then calls
 * Ensure(), which keeps an application that is already hosted. A later test therefore changes the
 * answers by assigning the slots, not by building a new application. An unset slot is answered
 * with an empty pointer.
 */
#pragma once
// The application object the economy's dialogs see in tests: the services a test puts in
// Services(), none for the rest.
#include <memory>

#include "Engine/Scripts/KvApplication.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Tests/Support/FakeAdsGateway.h"
#include "Tests/Support/RecordingGameAnalyticsService.h"

namespace EconomyTests {

namespace App = Korvashane::Tessaline::App;

class EconomyApplication : public App::ITessalineApplication {
public:
    // The slots hold strong references, so a fake put here lives until its slot is reset, even
    // after the fixture that made it is gone. DialogWindow assigns empty slots in both SetUp() and
    // TearDown() for that reason.
    struct Slots {
        std::shared_ptr<TestSupport::FakeAdsGateway> ads;
        std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics;
        std::shared_ptr<App::Services::IAudioService> audio;
        std::shared_ptr<App::Services::IVibrationService> vibration;
        std::shared_ptr<App::IApplicationNavigator> navigator;
    };
    // Built at the first call and shared by the whole process, so whatever a test leaves here is
    // seen by the next one in the same run.
    static Slots& Services() {
        static Slots slots;
        return slots;
    }
    // Hosts the application object unless one is hosted already.
    static void Ensure() {
        if (!Korvashane::Engine::KvApplication::Instance())
            Korvashane::Engine::KvApplication::Initialize<EconomyApplication>();
    }

    // Nothing to build or release here, as the services belong to the slots.
    void OnCreate() override {}
    void OnDestroy() override {}
    std::shared_ptr<App::Analytics::IGameAnalyticsService> GetGameAnalyticsService() override {
        return Services().analytics;
    }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetAttributionService() override { return {}; }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetSocialService() override { return {}; }
    std::shared_ptr<App::Analytics::IAnalyticsService> GetCloudAnalyticsService() override { return {}; }
    std::shared_ptr<App::Analytics::IAdRevenueTrackingModel> GetAdRevenueTrackingModel() override { return {}; }
    std::shared_ptr<App::Ads::IAdsGateway> GetAdsGateway() override { return Services().ads; }
    std::shared_ptr<App::Services::IAudioService> GetAudioService() override { return Services().audio; }
    std::shared_ptr<App::Services::IVibrationService> GetVibrationService() override { return Services().vibration; }
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> GetGamesService() override { return {}; }
    std::shared_ptr<Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService>
    GetDailyChallengesService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::IAuthorizationService> GetAuthorizationService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> GetUsersService() override { return {}; }
    std::shared_ptr<App::IApplicationNavigator> GetApplicationNavigator() override { return Services().navigator; }
};

}  // namespace EconomyTests
