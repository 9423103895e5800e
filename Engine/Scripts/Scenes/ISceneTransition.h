#pragma once
// The enter and exit transitions a scene controller may offer. The scene manager runs the
// instruction it answers and waits until it completes; an absent instruction counts as
// completed.
#include <memory>
#include <string>

#include "Engine/Scripts/Async/TransitionInstruction.h"

namespace Korvashane::Engine::Scenes {

class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;
    // fromScene: the parent scene's name, or the root scene's when there is no parent.
    virtual std::shared_ptr<Async::TransitionInstruction> SceneIn(const std::string& fromScene) = 0;
    // toScene: the scene opened in its place, or empty when the scene is closed.
    virtual std::shared_ptr<Async::TransitionInstruction> SceneOut(const std::string& toScene) = 0;
};

}  // namespace Korvashane::Engine::Scenes
