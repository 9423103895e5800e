/*
 * Fills the scene registry at start-up and names the scenes a run may open first.
 * RegisterAppScenes hands name and builder pairs to Platform::SceneRegistry, and the scene loader
 * later picks one by build index or by name. StartableSceneNames does not consult the registry: it
 * returns constants, so the command line can be checked before anything is registered.
 */
#include "Apps/AppScenes.h"

#include "Apps/DemoScene.h"
#include "Engine/Scripts/Scenes/Demo/SceneDemo.h"
#include "Engine/Scripts/UI/Demo/FrameworkDemo.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Scripts/App/Launcher.h"
#include "Scripts/Features/Game/DailyChallengeDialogScene.h"
#include "Scripts/Features/Game/Dev/DevBoardScene.h"
#include "Scripts/Features/Game/Dialogs/DialogScenes.h"
#include "Scripts/Features/Game/Screen/GameScene.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewScene.h"

namespace Tessaline::App {
namespace {

void BuildFrameworkDemoScene(Platform::Scene) {
    auto canvasObject = Platform::GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
    canvas->SetReferenceResolution(Platform::Vector2{1080, 1920});
    auto panel = Platform::GameObject::Create("Panel", canvasObject.get());
    panel->GetRectTransform().SetStretch();
    // value() throws if the literal does not parse as a colour, unlike Hex in the demo scene,
    // which falls back to white.
    panel->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color::FromHex("#1B2838").value());
    Korvashane::Engine::UI::Demo::BuildFrameworkDemo(*panel);
}

}  // namespace

void RegisterAppScenes(SceneMode mode) {
    namespace Game = Korvashane::Tessaline::Features::Game;
    using Korvashane::Tessaline::App::Launcher;
    // The launcher is build index 0 and the screen it opens build index 1.
    Platform::SceneRegistry::Register(Launcher::SceneName, &Launcher::Build);
    // Sets the list to the launcher alone, so it has to come before the AddToBuildList calls;
    // RegisterDemoScene below also appends its own scene.
    Platform::SceneRegistry::SetBuildList({Launcher::SceneName});
    Game::GameScene::Register();
    Platform::SceneRegistry::AddToBuildList(Game::GameScene::Endpoint);
    Game::DevBoardScene::Register();
    Game::StoreReviewScene::Register();
    Game::DailyChallengeDialogScene::Register();
    Game::RegisterDialogScenes();
    Demo::RegisterDemoScene();
    Platform::SceneRegistry::Register(kFrameworkDemoSceneName, BuildFrameworkDemoScene);
    namespace SceneDemo = Korvashane::Engine::Scenes::Demo;
    SceneDemo::RegisterSceneDemo(mode == SceneMode::Scripted ? SceneDemo::SceneDemoMode::Scripted
                                                             : SceneDemo::SceneDemoMode::Interactive);
}

// The dialog, store review and daily challenge scenes are registered above but not listed here, so
// --scene refuses them. A name added here needs a registration too.
std::vector<std::string> StartableSceneNames() {
    return {Korvashane::Tessaline::App::Launcher::SceneName, Korvashane::Tessaline::Features::Game::GameScene::Endpoint,
            Korvashane::Tessaline::Features::Game::DevBoardScene::SceneName,
            Demo::kDemoSceneName, kFrameworkDemoSceneName, Korvashane::Engine::Scenes::Demo::SceneDemoScreenName};
}

}  // namespace Tessaline::App
