#include "Apps/AppScenes.h"

#include "Apps/DemoScene.h"
#include "Engine/Scripts/Scenes/Demo/SceneDemo.h"
#include "Engine/Scripts/UI/Demo/FrameworkDemo.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"

namespace Tessaline::App {
namespace {

void BuildFrameworkDemoScene(Platform::Scene) {
    auto canvasObject = Platform::GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
    canvas->SetReferenceResolution(Platform::Vector2{1080, 1920});
    auto panel = Platform::GameObject::Create("Panel", canvasObject.get());
    panel->GetRectTransform().SetStretch();
    panel->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color::FromHex("#1B2838").value());
    Korvashane::Engine::UI::Demo::BuildFrameworkDemo(*panel);
}

}  // namespace

void RegisterAppScenes(SceneMode mode) {
    // The development board comes first, so a plain start plays the shipped levels.
    Korvashane::Tessaline::Features::Game::DevBoardScene::Register();
    Demo::RegisterDemoScene();
    Platform::SceneRegistry::Register(kFrameworkDemoSceneName, BuildFrameworkDemoScene);
    namespace SceneDemo = Korvashane::Engine::Scenes::Demo;
    SceneDemo::RegisterSceneDemo(mode == SceneMode::Scripted ? SceneDemo::SceneDemoMode::Scripted
                                                             : SceneDemo::SceneDemoMode::Interactive);
}

std::vector<std::string> StartableSceneNames() {
    return {Korvashane::Tessaline::Features::Game::DevBoardScene::SceneName, Demo::kDemoSceneName, kFrameworkDemoSceneName, Korvashane::Engine::Scenes::Demo::SceneDemoScreenName};
}

}  // namespace Tessaline::App
