#pragma once
// The base of the game's dialog scenes: the running application object, empty creation and
// destruction hooks, and optional enter and exit animations. A dialog without an enter (exit)
// animation enters (leaves) at once; leaving while the enter animation still plays stops it
// and plays the exit animation, and the scene manager unloads the dialog only after that.
#include <memory>
#include <string>

#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Engine/Scripts/Scenes/ISceneTransition.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/ObjectRef.h"
#include "Scripts/App/ITessalineApplication.h"

namespace Korvashane::Tessaline::Features::Game {

class TessalineSceneController : public Korvashane::Engine::Scenes::SceneController,
                                 public Korvashane::Engine::Scenes::ISceneTransition {
public:
    using AnimationRef = Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation>;

    TessalineSceneController() = default;
    TessalineSceneController(const TessalineSceneController&) = delete;

    // Layout: either may stay absent.
    void SetSceneTransitions(AnimationRef sceneTransitionIn, AnimationRef sceneTransitionOut) {
        _sceneTransitionIn = std::move(sceneTransitionIn);
        _sceneTransitionOut = std::move(sceneTransitionOut);
    }
    Korvashane::Engine::Animations::AbstractAnimation* SceneTransitionIn() const { return _sceneTransitionIn.Get(); }
    Korvashane::Engine::Animations::AbstractAnimation* SceneTransitionOut() const { return _sceneTransitionOut.Get(); }

    // The application object as the game's own, or none when it is of another kind.
    std::shared_ptr<App::ITessalineApplication> App() const;

    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> SceneIn(const std::string& fromScene) override;
    std::shared_ptr<Korvashane::Engine::Async::TransitionInstruction> SceneOut(const std::string& toScene) override;

protected:
    void OnCreateScene() override {}
    void OnDestroyScene() override {}

private:
    AnimationRef _sceneTransitionIn;
    AnimationRef _sceneTransitionOut;
};

}  // namespace Korvashane::Tessaline::Features::Game
