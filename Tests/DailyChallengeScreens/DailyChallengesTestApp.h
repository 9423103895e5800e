/*
 * Stands in for the game's application object, so that dialog code asking the application for its
 * services reaches objects chosen by a test. Two static slots hold the service and the navigator,
 * and the getters read them at each call, so a replacement takes effect even when the application
 * object is already hosted. Use fills the slots and has to run before the code under test asks for
 * either; calling it with two nulls drops the references again. The getters for the other services
 * answer with null pointers.
 */
#pragma once
// The application object of these tests: it hands out one daily-challenges service and a
// navigator that records the games it is asked to open. Both can be replaced per test.
#include <memory>
#include <vector>

#include "Engine/Scripts/KvApplication.h"
#include "Scripts/App/IApplicationNavigator.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Vesk/Vesk.Features.DailyChallenges/IDailyChallengesService.h"

namespace DailyChallengesTests {

class RecordingNavigator : public Korvashane::Tessaline::App::IApplicationNavigator {
public:
    std::vector<std::shared_ptr<Korvashane::Tessaline::Features::Game::GameViewModel>> opened;
    // Shares ownership of the view model, so a test can still examine the opened game after the
    // dialog that made it has closed.
    void OpenGame(
        std::shared_ptr<Korvashane::Tessaline::Features::Game::GameViewModel> gameViewModel) override {
        opened.push_back(std::move(gameViewModel));
    }
    void Quit() override {}
};

class TestApplication : public Korvashane::Tessaline::App::ITessalineApplication {
public:
    using Service = Korvashane::Vesk::Features::DailyChallenges::IDailyChallengesService;

    // Returned by reference because Use assigns through it. The slot starts out null and belongs
    // to no application instance.
    static std::shared_ptr<Service>& DailyChallenges() {
        static std::shared_ptr<Service> service;
        return service;
    }
    static std::shared_ptr<RecordingNavigator>& Navigator() {
        static std::shared_ptr<RecordingNavigator> navigator;
        return navigator;
    }
    // Hosts the application object when none is, and gives it these two.
    static void Use(std::shared_ptr<Service> service, std::shared_ptr<RecordingNavigator> navigator) {
        DailyChallenges() = std::move(service);
        Navigator() = std::move(navigator);
        // Runs after the slots are filled, so anything reading them while the application starts
        // finds this test's objects. With an instance already present only the slots change.
        if (!Korvashane::Engine::KvApplication::Instance())
            Korvashane::Engine::KvApplication::Initialize<TestApplication>();
    }

    void OnCreate() override {}
    void OnDestroy() override {}
    std::shared_ptr<Korvashane::Tessaline::App::Analytics::IGameAnalyticsService> GetGameAnalyticsService()
        override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Analytics::IAnalyticsService> GetAttributionService()
        override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Analytics::IAnalyticsService> GetSocialService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Analytics::IAnalyticsService> GetCloudAnalyticsService()
        override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Analytics::IAdRevenueTrackingModel>
    GetAdRevenueTrackingModel() override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Ads::IAdsGateway> GetAdsGateway() override { return {}; }
    std::shared_ptr<Korvashane::Tessaline::App::Services::IAudioService> GetAudioService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Tessaline::App::Services::IVibrationService> GetVibrationService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Games::IGamesService> GetGamesService() override {
        return {};
    }
    std::shared_ptr<Service> GetDailyChallengesService() override { return DailyChallenges(); }
    std::shared_ptr<Korvashane::Vesk::Features::Authorization::IAuthorizationService>
    GetAuthorizationService() override {
        return {};
    }
    std::shared_ptr<Korvashane::Vesk::Features::Users::IUsersService> GetUsersService() override {
        return {};
    }
    // Hands out the same object the test holds as RecordingNavigator, which is how games opened by
    // the dialog become visible in its list.
    std::shared_ptr<Korvashane::Tessaline::App::IApplicationNavigator> GetApplicationNavigator() override {
        return Navigator();
    }
};

}  // namespace DailyChallengesTests
