#include "Scripts/App/Launcher.h"

#include "Engine/Scripts/KvApplication.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneLoader.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/App/TessalineApplication.h"

namespace Korvashane::Tessaline::App {

void Launcher::Build(Platform::Scene) { Platform::GameObject::Create(SceneName)->AddComponent<Launcher>(); }

void Launcher::Awake() {
    Platform::Application::SetTargetFrameRate(TargetFrameRate);
    Engine::KvApplication::Initialize<TessalineApplication>();
    auto game = Platform::SceneRegistry::NameAtBuildIndex(GameSceneBuildIndex);
    if (!game) throw Platform::ArgumentOutOfRangeException("no scene at build index 1");
    // The first scene is still being built: the game screen replaces it at the end of the frame.
    Platform::SceneLoader::LoadSceneAsync(*game, Platform::LoadSceneMode::Single);
}

}  // namespace Korvashane::Tessaline::App
