/*
 * Sends a new game to the game screen by packing its view model into an argument bundle and having
 * the scene manager open that scene, while quitting goes straight to the platform.
 */
#include "Scripts/App/ApplicationNavigator.h"

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Scenes/OpenSceneParams.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Application.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/Screen/GameScene.h"

namespace Korvashane::Tessaline::App {

void ApplicationNavigator::OpenGame(std::shared_ptr<Features::Game::GameViewModel> gameViewModel) {
    // std::any matches exact types, so the receiver must ask for a shared_ptr to GameViewModel.
    auto args = std::make_shared<Engine::ArgsBundle>(Engine::ArgsBundle::Data{{"", std::any(std::move(gameViewModel))}});
    auto params = Engine::Scenes::OpenSceneParams::CreateParams<Features::Game::GameScene>();
    params.SetSceneArgs(args);
    Engine::Scenes::SceneManager::Instance().OpenScene(params.Create());
}

void ApplicationNavigator::Quit() { Platform::Application::Quit(); }

}  // namespace Korvashane::Tessaline::App
