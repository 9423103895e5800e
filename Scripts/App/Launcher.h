#pragma once
// The component of the first scene: sets the frame rate, creates the game's application object
// and replaces the first scene with the game screen (build index 1).
#include "Platform/Core/Component.h"
#include "Platform/Core/Scene.h"

namespace Korvashane::Tessaline::App {

class Launcher : public Platform::Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int GameSceneBuildIndex = 1;
    static constexpr const char* SceneName = "Launcher";

    // The first scene: one object with the launcher on it.
    static void Build(Platform::Scene scene);

protected:
    void Awake() override;
};

}  // namespace Korvashane::Tessaline::App
