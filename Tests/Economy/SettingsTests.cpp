/*
 * Checks the settings dialog twice over. The rules are tested on the presenter alone, with sound
 * and vibration held in memory and a view that records what it is told, including hidden gestures
 * made of repeated presses. The window tests then open the real dialog with the real services, tap
 * its switches by colour and rebuild the services from the stored preferences, as a restart would.
 */
#include <gtest/gtest.h>

#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/App/Services/AudioService.h"
#include "Scripts/App/Services/VibrationService.h"
#include "Scripts/Features/Game/Settings/SettingsDialogScene.h"
#include "Scripts/Features/Game/Settings/SettingsPresenter.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"
#include "Tests/Economy/DialogWindow.h"
#include "Tests/Economy/EconomyFixture.h"

namespace EconomyTests {
namespace {

using namespace Korvashane::Tessaline::Features::Game;
namespace Services = Korvashane::Tessaline::App::Services;
namespace Layout = DialogLayout;

// Counts the writes as well as keeping the value, because two toggles end where they began and the
// value alone would not show them.
class MemoryAudio : public Services::IAudioService {
public:
    bool enabled = true;
    int writes = 0;
    void SetIsSoundsEnabled(bool value) override {
        enabled = value;
        ++writes;
    }
    bool IsSoundsEnabled() const override { return enabled; }
    void PlayButtonClickSound() override {}
    void PlayBottleSelectionSound() override {}
    void PlayWinSound() override {}
};

class MemoryVibration : public Services::IVibrationService {
public:
    bool enabled = true;
    void SetIsVibrationEnabled(bool value) override { enabled = value; }
    bool IsVibrationEnabled() const override { return enabled; }
    void PlaySelectionVibration() override {}
    void PlaySuccessVibration() override {}
    void PlayLightVibration() override {}
    void PlayHeavyVibration() override {}
};

class RecordingSettingsView : public ISettingsView {
public:
    // The first entry of each list is the state sent when the view is created; later ones come
    // from button presses.
    std::vector<bool> sounds, vibrations;
    std::vector<std::string> toasts, calls;
    void SetVibrationEnabled(bool value) override { vibrations.push_back(value); }
    void SetSoundsEnabled(bool value) override { sounds.push_back(value); }
    // The page is written as its number: 1 is the bottles and 2 the backgrounds.
    void OpenShop(ShopPage page) override { calls.push_back("shop " + std::to_string(static_cast<int>(page))); }
    void ShowToast(const std::string& message) override { toasts.push_back(message); }
    void Close() override { calls.push_back("close"); }
};

class SettingsRulesTests : public EconomyFixture {
protected:
    // Each call stands for one opening of the dialog: the press counters start again with the new
    // presenter, while the services and user data carry over. The view is attached first, because
    // OnCreateView sends it the current switch states.
    std::unique_ptr<SettingsPresenter> Open() {
        auto presenter = std::make_unique<SettingsPresenter>(ads, userData, audio, vibration);
        presenter->AttachView(&view);
        presenter->OnCreateView();
        return presenter;
    }
    std::shared_ptr<TestSupport::FakeAdsGateway> ads = std::make_shared<TestSupport::FakeAdsGateway>();
    std::shared_ptr<MemoryAudio> audio = std::make_shared<MemoryAudio>();
    std::shared_ptr<MemoryVibration> vibration = std::make_shared<MemoryVibration>();
    RecordingSettingsView view;
};

TEST_F(SettingsRulesTests, TogglingSoundTwiceLeavesItAsItWasAndWritesTwice) {
    auto presenter = Open();
    presenter->OnSoundsButtonClick();
    presenter->OnSoundsButtonClick();
    EXPECT_TRUE(audio->enabled);
    EXPECT_EQ(audio->writes, 2);
    EXPECT_EQ(view.sounds, (std::vector<bool>{true, false, true}));
}

TEST_F(SettingsRulesTests, TheCoinGestureCountsThePressesOfOneOpeningOnly) {
    constexpr int Count = SettingsPresenter::ToggleBalanceClickCount;
    EventCounter<std::int32_t> balanceEvents(Channel::OnBalanceChanged());
    EventCounter<void> wheelEvents(Channel::OnFortuneWheelChanged());
    {
        // The block ends the first opening one press short of the gesture. If the count outlived
        // the presenter, the next press would complete it.
        auto presenter = Open();
        for (int i = 0; i < Count - 1; ++i)
            presenter->OnSoundsButtonClick();
    }
    auto presenter = Open();
    presenter->OnSoundsButtonClick();
    EXPECT_EQ(userData->Balance(), 0) << "presses in two openings do not add up";
    // With the press above this makes 2 * Count presses in one opening, which is exactly two
    // gestures.
    for (int i = 0; i < 2 * Count - 1; ++i)
        presenter->OnSoundsButtonClick();
#ifdef TESSALINE_DEVELOPMENT
    // Each completed gesture pays one gift and raises one balance event and one wheel event.
    EXPECT_EQ(userData->Balance(), 2 * SettingsPresenter::DeveloperBalanceGift);
    EXPECT_EQ(balanceEvents.count, 2);
    EXPECT_EQ(wheelEvents.count, 2);
#else
    EXPECT_EQ(userData->Balance(), 0) << "a release build hands out nothing";
#endif
}

TEST_F(SettingsRulesTests, TheTestModeGestureFlipsTheModeAndSaysSo) {
    auto presenter = Open();
    // Twice the gesture's length switches the mode on and off again, so both toasts appear and the
    // mode ends where it began.
    for (int i = 0; i < 2 * SettingsPresenter::ToggleAdTestModeClickCount; ++i)
        presenter->OnVibrationButtonClick();
#ifdef TESSALINE_DEVELOPMENT
    EXPECT_EQ(view.toasts, (std::vector<std::string>{"AD test mode:True", "AD test mode:False"}));
    EXPECT_FALSE(ads->testMode);
#else
    EXPECT_TRUE(view.toasts.empty());
#endif
    // The presses of a gesture still work as normal toggles, and twice any count is even, so
    // vibration ends up on.
    EXPECT_TRUE(vibration->enabled) << "an even number of presses";
}

TEST_F(SettingsRulesTests, TheShopButtonsOpenTheirPageAndClose) {
    auto presenter = Open();
    presenter->OnBackgroundButtonClick();
    presenter->OnBottleButtonClick();
    // The shop is asked for before the dialog closes, in that order for both buttons.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"shop 2", "close", "shop 1", "close"}));
    // A press may still arrive after the view is detached. It must be ignored, not passed on to a
    // null view.
    presenter->DetachView();
    presenter->OnBottleButtonClick();
    EXPECT_EQ(view.calls.size(), 4u) << "nothing without a view";
}

class SettingsWindowTests : public DialogWindow {
protected:
    // Puts real services in place of whatever the fixture set up, so the switches go through the
    // preference store. It has to run before the dialog opens.
    void StartServices() {
        EconomyApplication::Services().audio = Services::AudioService::Create();
        EconomyApplication::Services().vibration = std::make_shared<Services::VibrationService>();
    }
    // The switches that show "on", top to bottom.
    std::vector<TestSupport::PixelBlob> SwitchesOn() {
        // A switch that is off is not green and so drops out of the list.
        auto blobs = TestSupport::FindBlobs(window->Frame(), Face(Layout::Colors::Green, 1.0f));
        // Pixel y grows downward, so the smallest y is the topmost switch.
        std::sort(blobs.begin(), blobs.end(), [](const auto& a, const auto& b) { return a.bounds.y < b.bounds.y; });
        return blobs;
    }
};

TEST_F(SettingsWindowTests, TheSwitchesAreKeptAcrossARestart) {
    StartServices();
    ASSERT_TRUE(SettingsDialogScene::OpenScene());
    ASSERT_TRUE(WaitLoaded(SettingsDialogScene::Endpoint));
    Settle();
    auto on = SwitchesOn();
    ASSERT_EQ(on.size(), 2u) << "sound and vibration start on";
    // The upper switch is the sound, so the checks below expect vibration to be untouched.
    window->Tap(on[0].centre);
    window->RunFrames(3);
    EXPECT_FALSE(EconomyApplication::Services().audio->IsSoundsEnabled());
    EXPECT_TRUE(EconomyApplication::Services().vibration->IsVibrationEnabled());
    ASSERT_TRUE(TapColour({0.90f, 0.33f, 0.36f, 1}));
    ASSERT_TRUE(WaitGone(SettingsDialogScene::Endpoint));

    // A restart: the store is read back from its file and the services are made anew.
    ASSERT_TRUE(Platform::Storage::PreferenceStore::Instance().Flush());
    Platform::Storage::PreferenceStore::ResetInstance();
    // The old services could answer from their own memory, so new ones are made to prove that the
    // value comes from the store.
    StartServices();
    EXPECT_FALSE(EconomyApplication::Services().audio->IsSoundsEnabled());
    ASSERT_TRUE(SettingsDialogScene::OpenScene());
    ASSERT_TRUE(WaitLoaded(SettingsDialogScene::Endpoint));
    Settle();
    on = SwitchesOn();
    ASSERT_EQ(on.size(), 1u) << "only vibration shows on";
    // With one switch left its index says nothing, so its height in the frame tells which one it
    // is.
    EXPECT_GT(on[0].bounds.y, window->Frame().Height() * 0.42) << "the lower switch is vibration";
}

TEST_F(SettingsWindowTests, TheBottleButtonOpensTheShopOnItsPageAndTheSettingsAreGone) {
    StartServices();
    ASSERT_TRUE(SettingsDialogScene::OpenScene());
    ASSERT_TRUE(WaitLoaded(SettingsDialogScene::Endpoint));
    Settle();
    ASSERT_TRUE(TapColour(Face(Layout::Colors::Blue)));
    ASSERT_TRUE(WaitLoaded(ShopScene::Endpoint));
    EXPECT_TRUE(WaitGone(SettingsDialogScene::Endpoint));
    auto shop = Platform::GameObject::Find(ShopScene::Endpoint)->GetComponent<ShopScene>();
    ASSERT_NE(shop->CardsAdapter(), nullptr);
    // Stops the test before front() is called, which is undefined on an empty list.
    ASSERT_FALSE(shop->CardsAdapter()->Data().empty());
    // The kind of the first card shows which page the shop opened on.
    EXPECT_EQ(shop->CardsAdapter()->Data().front().CatalogItem().ItemType(), CatalogItemType::Bottle);
}

}  // namespace
}  // namespace EconomyTests
