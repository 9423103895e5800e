#pragma once
// A window test of the economy's dialogs: the real window loop over the host screen, the test
// application with a fake ads gateway and recorded analytics, the real player data store, and
// taps where the frame shows a colour.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Color.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/DialogScenes.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Tests/Economy/EconomyApplication.h"
#include "Tests/Economy/HostScreen.h"
#include "Tests/Support/WindowDriver.h"

namespace EconomyTests {

namespace Game = Korvashane::Tessaline::Features::Game;

// The drawn colour of a button face tinted `tint`: the face sprite is a little below white.
inline Platform::Color Face(Platform::Color tint, float light = 0.96f) {
    return {tint.r * light, tint.g * light, tint.b * light, 1};
}

class DialogWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TestSupport::WindowDriver>(TestSupport::WindowDriver::Options{.width = 540, .height = 960, .scene = {}, .settleFrames = 3});
        auto& services = EconomyApplication::Services();
        services = {};
        services.ads = ads;
        services.analytics = analytics;
        EconomyApplication::Ensure();
        Platform::SceneRegistry::Clear();
        HostScreen::Register();
        Game::RegisterDialogScenes();
        Platform::SceneLoader::LoadScene(HostScreen::Name);
        window->RunFrames(3);
        host = HostScreen::Find();
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        host.reset();
        window.reset();
        EconomyApplication::Services() = {};
    }

    static bool Loaded(const std::string& scene) { return Platform::SceneLoader::GetSceneByName(scene).IsValid(); }
    bool WaitLoaded(const std::string& scene, double seconds = 3) {
        return window->RunUntil([&] { return Loaded(scene); }, seconds);
    }
    bool WaitGone(const std::string& scene, double seconds = 3) {
        return window->RunUntil([&] { return !Loaded(scene); }, seconds);
    }
    // Lets the dialog's enter transition finish, so what is drawn is where it stays.
    void Settle(double seconds = 0.5) { window->RunFor(seconds); }

    std::optional<TestSupport::PixelPoint> Find(Platform::Color colour,
                                               std::optional<TestSupport::PixelRegion> within = std::nullopt) {
        return TestSupport::CentreOfColour(window->Frame(), colour, within);
    }
    // Taps the largest patch of the colour; false when the frame shows none.
    bool TapColour(Platform::Color colour, std::optional<TestSupport::PixelRegion> within = std::nullopt) {
        auto at = Find(colour, within);
        if (!at)
            return false;
        window->Tap(*at);
        window->RunFrames(2);
        return true;
    }
    // The lower or upper part of the window.
    TestSupport::PixelRegion LowerHalf() const { return {0, window->Frame().Height() / 2, window->Frame().Width(), window->Frame().Height() / 2}; }
    TestSupport::PixelRegion UpperHalf() const { return {0, 0, window->Frame().Width(), window->Frame().Height() / 2}; }

    std::unique_ptr<TestSupport::WindowDriver> window;
    std::shared_ptr<TestSupport::FakeAdsGateway> ads = std::make_shared<TestSupport::FakeAdsGateway>();
    std::shared_ptr<TestSupport::RecordingGameAnalyticsService> analytics =
        std::make_shared<TestSupport::RecordingGameAnalyticsService>();
    std::shared_ptr<HostScreen> host;
    Game::UserDataGateway userData;
};

}  // namespace EconomyTests
