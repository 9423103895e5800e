#pragma once
// Asks the player to rate the game; the answer is the scene's result, read by the opener when
// the dialog has closed.
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Scripts/Features/Game/Dialogs/IRateAppDialogView.h"
#include "Scripts/Features/Game/Dialogs/RateAppDialogPresenter.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class RateAppDialogScene : public TessalineSceneController, public IRateAppDialogView {
public:
    static constexpr const char* Endpoint = "RateAppDialog";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent);
    static void Register();
    static void Build(Platform::Scene scene);

    // Rate when the dialog closed without an answer.
    RateAppDialogResultVariant Result() const {
        return GetSceneResult<RateAppDialogResultVariant>(RateAppDialogResultVariant::Rate);
    }

    struct Parts {
        Platform::ObjectRef<ButtonView> laterButton, rateButton;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Close(RateAppDialogResultVariant result) override;

protected:
    void OnCreateScene() override;
    void OnExitScene() override { _presenter.DetachView(); }

private:
    Parts _parts;
    RateAppDialogPresenter _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
