/*
 * Plays two roles: the scene controller that owns the buttons and the view its presenter talks to.
 * The presenter is a member and points back at this object, so the link is made on creation and
 * cut on exit.
 */
#pragma once
// A yes-or-close question: yes sends the player back to the numbered levels.
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Scripts/Features/Game/Dialogs/AskPresenter.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class AskDialogScene : public TessalineSceneController, public IAskView {
public:
    // One name serves the registry, the scene attributes and the layout, so they cannot drift
    // apart.
    static constexpr const char* Endpoint = "AskDialog";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene();
    static void Register();
    static void Build(Platform::Scene scene);

    struct Parts {
        Platform::ObjectRef<ButtonView> closeButton, quitButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void OpenGame() override;
    void Close() override { CloseScene(); }

protected:
    void OnCreateScene() override;
    // After this the presenter's click handlers do nothing, so a late click cannot reach a closed
    // scene.
    void OnExitScene() override { _presenter.DetachView(); }

private:
    Parts _parts;
    AskPresenter _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
