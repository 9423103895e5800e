/*
 * Turns the optional enter and exit animations into the transitions that the scene's entering and
 * leaving wait on, and gives access to the application object.
 */
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"

#include "Engine/Scripts/Animations/Generic/AnimationsUtils.h"
#include "Engine/Scripts/KvApplication.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Animations::Generic::AnimationsUtils;
using Korvashane::Engine::Async::TransitionInstruction;

std::shared_ptr<App::ITessalineApplication> TessalineSceneController::App() const {
    // The cast also gives null when there is no application instance.
    return std::dynamic_pointer_cast<App::ITessalineApplication>(Korvashane::Engine::KvApplication::Instance());
}

std::shared_ptr<TransitionInstruction> TessalineSceneController::SceneIn(const std::string&) {
    if (!_sceneTransitionIn)
        return TransitionInstruction::Completed();
    // Both animations are passed in either direction, and the flag picks entering or leaving. Only
    // the one for this direction is checked, so the other may be absent.
    return AnimationsUtils::CreateTransition(_sceneTransitionIn, _sceneTransitionOut, true);
}

std::shared_ptr<TransitionInstruction> TessalineSceneController::SceneOut(const std::string&) {
    if (!_sceneTransitionOut)
        return TransitionInstruction::Completed();
    return AnimationsUtils::CreateTransition(_sceneTransitionIn, _sceneTransitionOut, false);
}

}  // namespace Korvashane::Tessaline::Features::Game
