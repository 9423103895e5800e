#pragma once
// The development board scene: plays the shipped levels on the board until the game screen
// exists. Tap a bottle, tap another to pour; undo, restart and next level; the level shown.
#include <memory>

#include "Platform/Core/Scene.h"

namespace Korvashane::Tessaline::Features::Game {

class DevBoardController;

class DevBoardScene {
public:
    static constexpr const char* SceneName = "DevBoard";

    // Registers the builder (idempotent) and appends the scene to the build list; answers its
    // build index.
    static int Register();
    // Builds the scene's objects into `scene` (the registered builder).
    static void Build(Platform::Scene scene);
    // The controller of the loaded scene, if any.
    static std::shared_ptr<DevBoardController> Controller();
};

}  // namespace Korvashane::Tessaline::Features::Game
