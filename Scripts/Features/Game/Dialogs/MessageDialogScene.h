#pragma once
// Shows one text, closed by either of its two buttons: the answer to a failed rewarded ad.
#include <memory>
#include <string>

#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/IMessageDialogView.h"
#include "Scripts/Features/Game/Dialogs/MessageDialogPresenter.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class MessageDialogScene : public TessalineSceneController, public IMessageDialogView {
public:
    static constexpr const char* Endpoint = "MessageDialog";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    // Opens the dialog as a child of the parent; false when the scene manager refuses.
    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent, const MessageViewModel& sceneArgs);
    static void Register();
    static void Build(Platform::Scene scene);

    struct Parts {
        Platform::ObjectRef<ButtonView> closeButton, continueButton;
        Platform::ObjectRef<Platform::UI::Text> text;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetText(const std::string& text) override;
    void Close() override { CloseScene(); }

protected:
    void OnCreateScene() override;
    void OnExitScene() override { _presenter.DetachView(); }

private:
    Parts _parts;
    MessageDialogPresenter _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
