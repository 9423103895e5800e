/*
 * Acts as scene controller and as the presenter's view at once. Build hands over the Parts,
 * OnCreateScene makes the presenter and attaches this object, and OnExitScene detaches it again.
 * In between, the presenter drives the switches, the shop, toasts and closing through the
 * overridden methods.
 */
#pragma once
// The settings: sound and vibration switches (kept by their services) and the way into the
// shop on either page.
#include <memory>

#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Settings/SettingsOptionButtonView.h"
#include "Scripts/Features/Game/Settings/SettingsPresenter.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class SettingsDialogScene : public TessalineSceneController, public ISettingsView {
public:
    static constexpr const char* Endpoint = "SettingsDialog";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene();
    static void Register();
    static void Build(Platform::Scene scene);

    // Set by Build through SetParts; a button left empty is skipped when clicks are bound and when
    // a switch is set.
    struct Parts {
        Platform::ObjectRef<ButtonView> closeButton;
        Platform::ObjectRef<ToggleSettingsOptionButtonView> vibrationButton, soundButton;
        Platform::ObjectRef<SettingsOptionButtonView> bottleButton, backgroundButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetVibrationEnabled(bool vibrationEnabled) override;
    void SetSoundsEnabled(bool soundsEnabled) override;
    void OpenShop(ShopPage startPage) override;
    void ShowToast(const std::string& message) override;
    void Close() override { CloseScene(); }

protected:
    void OnCreateScene() override;
    void OnExitScene() override;

private:
    // Null until OnCreateScene, where the services become available from the app. Held as the
    // concrete type because the clicks are bound through pointers to SettingsPresenter members.
    std::unique_ptr<SettingsPresenter> _presenter;
    Parts _parts;
};

}  // namespace Korvashane::Tessaline::Features::Game
