/*
 * Connects the dialog's animations, result and closing. SceneIn and SceneOut hand the same pair of
 * animations to CreateTransition and differ only in the flag, true for entering. A scripted dialog
 * closes itself one second after it has entered.
 */
#include "Engine/Scripts/Scenes/Demo/SceneDemoDialog.h"

#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"

namespace Korvashane::Engine::Scenes::Demo {

using Animations::Generic::AnimationsUtils;

void SceneDemoDialog::SetAnimations(Platform::ObjectRef<Animations::AbstractAnimation> enter,
                                    Platform::ObjectRef<Animations::AbstractAnimation> exit) {
    _enter = std::move(enter);
    _exit = std::move(exit);
}

void SceneDemoDialog::Close(const std::string& result) {
    // The result is set before closing starts, so it is in place when the opener asks for it.
    SetSceneResult(result);
    CloseScene();
}

std::shared_ptr<Async::TransitionInstruction> SceneDemoDialog::SceneIn(const std::string&) {
    return AnimationsUtils::CreateTransition(_enter, _exit, true);
}

std::shared_ptr<Async::TransitionInstruction> SceneDemoDialog::SceneOut(const std::string&) {
    return AnimationsUtils::CreateTransition(_enter, _exit, false);
}

void SceneDemoDialog::OnEnteredScene() {
    if (_scripted)
        PostDelay([this] { Close("ok"); }, 1.0f);
}

}  // namespace Korvashane::Engine::Scenes::Demo
