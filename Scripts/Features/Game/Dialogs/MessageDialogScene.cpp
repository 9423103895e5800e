/*
 * Opens, builds and runs the message dialog. OpenScene packs the view model into the scene
 * arguments, Build lays out the text and the buttons, and OnCreateScene joins the presenter to
 * them and passes the view model on. The text then comes back through SetText, and a click on
 * either button through Close.
 */
#include "Scripts/Features/Game/Dialogs/MessageDialogScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::ArgsBundle;
using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool MessageDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent,
                                   const MessageViewModel& sceneArgs) {
    // OnCreateScene reads the view model back by the same key and type, so change both places
    // together.
    auto args = std::make_shared<ArgsBundle>(ArgsBundle::Data{{"", std::any(sceneArgs)}});
    return SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<MessageDialogScene>().SetParent(parent).SetSceneArgs(args).Create());
}

void MessageDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &MessageDialogScene::Build);
}

void MessageDialogScene::OnCreateScene() {
    // Must come before OnCreateView, because the presenter drops the text while it has no view.
    _presenter.AttachView(this);
    auto onClose = [this](ButtonView&) { _presenter.OnCloseButtonClick(); };
    if (_parts.closeButton)
        _parts.closeButton->OnClickListener = onClose;
    if (_parts.continueButton)
        _parts.continueButton->OnClickListener = onClose;
    // The second argument is the fallback for arguments that hold no view model.
    _presenter.OnCreateView(Args()->Get<MessageViewModel>("", MessageViewModel("")));
}

void MessageDialogScene::SetText(const std::string& text) {
    if (_parts.text)
        _parts.text->SetText(text);
}

void MessageDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {860, 620});
    Parts parts;
    parts.text = Layout::Label(*dialog.window, "Text", "", 54, {0, 70}, {720, 300});
    parts.continueButton = Layout::MakeButton(*dialog.window, "ContinueButton", {0, -200}, {460, 150},
                                              Layout::Colors::Green, "Continue");
    // Reaches 415 across and 305 up, so it stays 15 and 5 units inside the window's corner at
    // (430, 310).
    parts.closeButton = Layout::MakeButton(*dialog.window, "CloseButton", {360, 250}, {110, 110},
                                           Layout::Colors::Light, "", "Sprites/Dialogs/Close");
    auto controller = dialog.root->AddComponent<MessageDialogScene>();
    // The parts must be set before Finish activates the root, since OnCreateScene hangs its
    // listeners on them and skips those that are absent.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
