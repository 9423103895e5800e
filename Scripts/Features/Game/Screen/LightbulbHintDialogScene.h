/*
 * Serves as scene controller and as the presenter's view at once. Build supplies the Parts,
 * OnCreateScene passes this object to the presenter it owns, and OnExitScene detaches it, so the
 * presenter keeps no pointer to a scene that has been left.
 */
#pragma once
// The lightbulb hint: the move the puzzle suggests, as two bottles and one sentence.
#include <memory>
#include <string>

#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Screen/ILightbulbHintView.h"
#include "Scripts/Features/Game/Screen/LightbulbHintPresenter.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class LightbulbHintDialogScene : public TessalineSceneController, public ILightbulbHintView {
public:
    static constexpr const char* Endpoint = "LightbulbHintDialog";
    // Names the scene by the same Endpoint under which Register files Build; the two have to agree
    // for the dialog to be found.
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent,
                          const LightbulbHintViewModel& sceneArgs);
    static void Register();
    static void Build(Platform::Scene scene);

    // References to objects made by Build; the code tests each one before use, so an empty
    // reference is tolerated.
    struct Parts {
        Platform::ObjectRef<ButtonView> closeButton, continueButton;
        Platform::ObjectRef<Platform::GameObject> bottlesParent;
        Platform::ObjectRef<Platform::UI::Text> hintText;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetHintText(const std::string& text) override;
    void SetActiveBottles(bool active) override;
    void SetBottles(const Bottle& from, const Bottle& to) override;
    void Close() override { CloseScene(); }

protected:
    void OnCreateScene() override;
    void OnExitScene() override { _presenter->DetachView(); }

private:
    void AddBottle(const Bottle& bottle);

    // Exists from construction on, which is why OnCreateScene and OnExitScene use it without a
    // null check.
    std::unique_ptr<ILightbulbHintPresenter> _presenter = std::make_unique<LightbulbHintPresenter>();
    Parts _parts;
};

}  // namespace Korvashane::Tessaline::Features::Game
