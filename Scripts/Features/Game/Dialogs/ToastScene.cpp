#include "Scripts/Features/Game/Dialogs/ToastScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool ToastScene::OpenScene(const std::string& message) {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<ToastScene>()
                                                  .SetSceneArgs(std::make_shared<OpenSceneArgs>(message))
                                                  .Create());
}

void ToastScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &ToastScene::Build);
}

void ToastScene::OnCreateScene() {
    if (_messageText)
        _messageText->SetText(OpenSceneArgs::Message(*Args()).value_or(""));
    PostDelay([this] { CloseScene(); }, ShowSeconds);
}

void ToastScene::Build(Platform::Scene) {
    // A toast does not dim the screen or take its taps: it sits low, over whatever is open.
    auto dialog = Layout::Begin(Endpoint, {900, 170}, "Sprites/Dialogs/Toast", Layout::Shade::None);
    dialog.window->GetRectTransform().SetAnchoredPosition({0, -620});
    auto text = Layout::Label(*dialog.window, "Message", "", 46, {0, 0}, {840, 150}, Layout::Colors::Light);
    // The dialog animations run on the game's time, which an open ad stops; a toast has to come
    // and go on real time, so it shows and leaves at once.
    dialog.window->GetComponent<Platform::UI::CanvasGroup>()->SetAlpha(1);
    dialog.enter = {};
    dialog.exit = {};
    auto controller = dialog.root->AddComponent<ToastScene>();
    controller->SetMessageText(text.get());
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
