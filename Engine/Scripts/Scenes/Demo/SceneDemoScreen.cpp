/*
 * Runs the round trip to the dialog and reports it in the status label. A scripted screen opens
 * the dialog half a second after entering, through the same OpenDialog that the button uses.
 */
#include "Engine/Scripts/Scenes/Demo/SceneDemoScreen.h"

#include "Engine/Scripts/Scenes/Demo/SceneDemoDialog.h"
#include "Engine/Scripts/Scenes/SceneManager.h"

namespace Korvashane::Engine::Scenes::Demo {

void SceneDemoScreen::OnCreateScene() {
    if (auto* status = _status.Get())
        status->SetText("Tap the button to open the dialog");
}

void SceneDemoScreen::OnEnteredScene() {
    if (_scripted)
        PostDelay([this] { OpenDialog(); }, 0.5f);
}

void SceneDemoScreen::OpenDialog() {
    SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<SceneDemoDialog>().SetParent(this).Create());
}

void SceneDemoScreen::OnDialogResult(const std::shared_ptr<SceneController>& dialog) {
    // A missing dialog and a dialog without a result both show "none".
    const auto result = dialog ? dialog->GetSceneResult<std::string>("none") : std::string("none");
    if (auto* status = _status.Get())
        status->SetText("The dialog closed: " + result);
}

}  // namespace Korvashane::Engine::Scenes::Demo
