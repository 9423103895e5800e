#pragma once
// The demonstration's dialog: enters with its enter animation, leaves with its exit animation
// and answers "ok" (its button) or "back" (the back key) to the screen that opened it.
#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Engine/Scripts/Scenes/ISceneTransition.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Scenes::Demo {

class SceneDemoDialog : public SceneController, public ISceneTransition {
public:
    static SceneAttributes GetSceneAttributes() { return SceneAttributes("SceneDemoDialog"); }

    void SetScripted(bool scripted) { _scripted = scripted; }
    void SetAnimations(Platform::ObjectRef<Animations::AbstractAnimation> enter,
                       Platform::ObjectRef<Animations::AbstractAnimation> exit);
    void Close(const std::string& result);

    std::shared_ptr<Async::TransitionInstruction> SceneIn(const std::string& fromScene) override;
    std::shared_ptr<Async::TransitionInstruction> SceneOut(const std::string& toScene) override;

protected:
    void OnCreateScene() override {}
    void OnDestroyScene() override {}
    void OnEnteredScene() override;
    void OnBackButtonPressed() override { Close("back"); }

private:
    bool _scripted = false;
    Platform::ObjectRef<Animations::AbstractAnimation> _enter;
    Platform::ObjectRef<Animations::AbstractAnimation> _exit;
};

}  // namespace Korvashane::Engine::Scenes::Demo
