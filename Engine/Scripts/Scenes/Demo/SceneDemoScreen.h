/*
 * Declares a controller that is configured from outside: the scene's builder sets the status label
 * and scripted flag before activation, and the lifecycle overrides then use them.
 */
#pragma once
// The demonstration's screen: opens the dialog as its child and shows the dialog's result.
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Text.h"

namespace Korvashane::Engine::Scenes::Demo {

class SceneDemoScreen : public SceneController {
public:
    // The same text as SceneDemoScreenName, under which the scene's builder is registered; change
    // both together.
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("SceneDemo"); }

    void SetScripted(bool scripted) { _scripted = scripted; }
    void SetStatus(Platform::ObjectRef<Platform::UI::Text> status) { _status = std::move(status); }
    void OpenDialog();

protected:
    void OnCreateScene() override;
    void OnDestroyScene() override {}
    void OnEnteredScene() override;
    void OnDialogResult(const std::shared_ptr<SceneController>& dialog) override;

private:
    bool _scripted = false;
    Platform::ObjectRef<Platform::UI::Text> _status;
};

}  // namespace Korvashane::Engine::Scenes::Demo
