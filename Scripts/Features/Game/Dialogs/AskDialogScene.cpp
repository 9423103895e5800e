/*
 * Opens, builds and runs the small "Back to the levels?" dialog. Register ties the endpoint name
 * to Build, which lays out the window and gives the controller its two buttons. OnCreateScene then
 * sends their clicks to the presenter, and the presenter calls back to OpenGame and Close.
 */
#include "Scripts/Features/Game/Dialogs/AskDialogScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/App/IApplicationNavigator.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool AskDialogScene::OpenScene() {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<AskDialogScene>().Create());
}

void AskDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &AskDialogScene::Build);
}

void AskDialogScene::OnCreateScene() {
    // A missing button is skipped, so the dialog can run with just one of them.
    if (_parts.closeButton)
        _parts.closeButton->OnClickListener = [this](ButtonView&) { _presenter.OnCloseClick(); };
    if (_parts.quitButton)
        _parts.quitButton->OnClickListener = [this](ButtonView&) { _presenter.OnYesClick(); };
    // The view is attached first, because the presenter ignores clicks while it has none.
    _presenter.AttachView(this);
    _presenter.OnCreateView();
}

void AskDialogScene::OpenGame() {
    // Both the application and its navigator may be missing. The presenter closes the dialog after
    // this call either way, so the player is left where they were.
    auto app = App();
    auto navigator = app ? app->GetApplicationNavigator() : nullptr;
    if (!navigator) {
        Platform::Log::Warning("No application navigator: the game cannot be opened from the ask dialog");
        return;
    }
    // An empty optional and the None state carry no particular board into the game.
    navigator->OpenGame(std::make_shared<GameViewModel>(std::nullopt, GameState::None()));
}

void AskDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {860, 640});
    Layout::Label(*dialog.window, "Text", "Back to the levels?", 60, {0, 120}, {740, 200});
    Parts parts;
    parts.quitButton = Layout::MakeButton(*dialog.window, "QuitButton", {0, -170}, {440, 150}, Layout::Colors::Green, "Yes");
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {350, 260}, {110, 110}, Layout::Colors::Light, "",
                                           "Sprites/Dialogs/Close");
    auto controller = dialog.root->AddComponent<AskDialogScene>();
    // The buttons must be set before OnCreateScene reads them, or they get no listener.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
