/*
 * Builds the settings dialog and connects it to a presenter made when the scene is created. Build
 * lays out the switches, the shop buttons and the close button and stores them as parts.
 * OnCreateScene takes the services from the app, lets the presenter set the switches and binds the
 * buttons to presenter methods. A click thus goes to the presenter first, which comes back through
 * the view methods here.
 */
#include "Scripts/Features/Game/Settings/SettingsDialogScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"
#include "Scripts/Features/Game/Dialogs/ToastScene.h"
#include "Scripts/Features/Game/Shop/ShopScene.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool SettingsDialogScene::OpenScene() {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<SettingsDialogScene>().Create());
}

void SettingsDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &SettingsDialogScene::Build);
}

void SettingsDialogScene::OnCreateScene() {
    // The app may be absent; the ads, audio and vibration services are then null, and the
    // presenter shows both switches off.
    auto app = App();
    _presenter = std::make_unique<SettingsPresenter>(app ? app->GetAdsGateway() : nullptr,
                                                     std::make_shared<UserDataGateway>(),
                                                     app ? app->GetAudioService() : nullptr,
                                                     app ? app->GetVibrationService() : nullptr);
    // Attached first, because OnCreateView returns at once without a view and the switches would
    // not get their state.
    _presenter->AttachView(this);
    _presenter->OnCreateView();
    // Takes a pointer to a member function, so one helper serves all five buttons. The action is
    // captured by value, since the parameter is gone by the time a click arrives, while the
    // presenter is looked up through this at the click. A missing button is skipped.
    auto bind = [this](ButtonView* button, void (SettingsPresenter::*action)()) {
        if (button)
            button->OnClickListener = [this, action](ButtonView&) { ((*_presenter).*action)(); };
    };
    bind(_parts.closeButton.Get(), &SettingsPresenter::OnCloseButtonClick);
    bind(_parts.soundButton.Get(), &SettingsPresenter::OnSoundsButtonClick);
    bind(_parts.vibrationButton.Get(), &SettingsPresenter::OnVibrationButtonClick);
    bind(_parts.backgroundButton.Get(), &SettingsPresenter::OnBackgroundButtonClick);
    bind(_parts.bottleButton.Get(), &SettingsPresenter::OnBottleButtonClick);
}

void SettingsDialogScene::OnExitScene() {
    // The presenter is created in OnCreateScene, so an exit before that finds it null.
    if (_presenter)
        _presenter->DetachView();
}

void SettingsDialogScene::SetVibrationEnabled(bool vibrationEnabled) {
    if (_parts.vibrationButton)
        _parts.vibrationButton->SetEnabledState(vibrationEnabled);
}

void SettingsDialogScene::SetSoundsEnabled(bool soundsEnabled) {
    if (_parts.soundButton)
        _parts.soundButton->SetEnabledState(soundsEnabled);
}

void SettingsDialogScene::OpenShop(ShopPage startPage) {
    ShopScene::OpenScene(startPage);
}

void SettingsDialogScene::ShowToast(const std::string& message) {
    ToastScene::OpenScene(message);
}

namespace {

// Makes one settings row: an icon, a caption and a button with On and Off objects lying on the
// same spot. The returned view holds both as indicators and shows one of them at a time once
// SetEnabledState is called.
std::shared_ptr<ToggleSettingsOptionButtonView> MakeSwitch(Platform::GameObject& parent, const char* name, float y,
                                                           const char* icon, const std::string& caption) {
    // The row is named after its button, so SoundButton sits in SoundButtonRow. The temporary
    // string behind c_str() lives until the end of this statement, long enough for the call
    // itself.
    auto row = Layout::Child(parent, (std::string(name) + "Row").c_str(), {0, y}, {760, 150});
    Layout::AddImage(*Layout::Child(*row, "Icon", {-300, 0}, {110, 110}), icon, Layout::Colors::Text);
    Layout::AddText(*Layout::Child(*row, "Caption", {-80, 0}, {300, 110}), caption, 56);
    auto parts = Layout::MakeButtonParts(*row, name, {250, 0}, {220, 110}, Layout::Colors::Light, "",
                                         "Sprites/Settings/SwitchTrack", 40);
    // Draws one state as a full track with its knob moved sideways from the centre. At 55 the
    // knob, 92 wide, reaches from 9 to 101 and stays within the track's half width of 110; -55
    // mirrors this.
    auto state = [&](const char* stateName, Platform::Color color, float knobX) {
        auto object = Layout::Child(*parts.object, stateName, {0, 0}, {220, 110});
        Layout::AddImage(*object, "Sprites/Settings/SwitchTrack", color);
        Layout::AddImage(*Layout::Child(*object, "Knob", {knobX, 0}, {92, 92}), "Sprites/Settings/SwitchKnob");
        return object;
    };
    // Neither object is hidden here; the choice falls when the presenter's OnCreateView sets the
    // switches.
    auto on = state("On", Layout::Colors::Green, 55);
    auto off = state("Off", Layout::Colors::Grey, -55);
    auto view = parts.object->AddComponent<ToggleSettingsOptionButtonView>();
    view->SetParts(parts.button, parts.group);
    view->SetIndicators(on.get(), off.get());
    return view;
}

}  // namespace

void SettingsDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {880, 1000});
    Parts parts;
    Layout::Label(*dialog.window, "Title", "Settings", 76, {0, 400}, {600, 110});
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {370, 410}, {110, 110}, Layout::Colors::Light, "",
                                           "Sprites/Dialogs/Close");
    parts.soundButton = MakeSwitch(*dialog.window, "SoundButton", 210, "Sprites/Settings/Sound", "Sound").get();
    parts.vibrationButton =
        MakeSwitch(*dialog.window, "VibrationButton", 40, "Sprites/Settings/Vibration", "Vibration").get();
    // The template argument makes the button's view a SettingsOptionButtonView, the type that the
    // part refers to.
    parts.bottleButton = Layout::MakeButton<SettingsOptionButtonView>(*dialog.window, "BottleButton", {0, -170},
                                                                      {600, 140}, Layout::Colors::Blue, "Bottles")
                             .get();
    parts.backgroundButton = Layout::MakeButton<SettingsOptionButtonView>(
                                 *dialog.window, "BackgroundButton", {0, -340}, {600, 140}, Layout::Colors::Orange, "Themes")
                                 .get();
    // The controller gets its parts here because OnCreateScene later binds the clicks from them.
    auto controller = dialog.root->AddComponent<SettingsDialogScene>();
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
