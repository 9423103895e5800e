/*
 * Opens, builds and runs the dialog that asks for a rating. Build lays out the window and gives
 * the controller its two buttons, and OnCreateScene ties them to the presenter. A click goes to
 * the presenter and returns through Close, which stores the answer as the scene's result.
 */
#include "Scripts/Features/Game/Dialogs/RateAppDialogScene.h"

#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/SceneRegistry.h"
#include "Scripts/Features/Game/Dialogs/DialogLayout.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;
namespace Layout = DialogLayout;

bool RateAppDialogScene::OpenScene(Korvashane::Engine::Scenes::SceneController* parent) {
    return SceneManager::Instance().OpenScene(
        OpenSceneParams::CreateDialogParams<RateAppDialogScene>().SetParent(parent).Create());
}

void RateAppDialogScene::Register() {
    Platform::SceneRegistry::Register(Endpoint, &RateAppDialogScene::Build);
}

void RateAppDialogScene::OnCreateScene() {
    // Attached before the listeners are set, so the presenter has its view by the first click.
    _presenter.AttachView(this);
    if (_parts.rateButton)
        _parts.rateButton->OnClickListener = [this](ButtonView&) { _presenter.OnBtnRateClick(); };
    if (_parts.laterButton)
        _parts.laterButton->OnClickListener = [this](ButtonView&) { _presenter.OnBtnLaterClick(); };
}

void RateAppDialogScene::Close(RateAppDialogResultVariant result) {
    // Stored before closing, so the answer is there when the opener reads it. Without it Result
    // falls back to Rate, and a Later would be read as Rate.
    SetSceneResult(result);
    CloseScene();
}

void RateAppDialogScene::Build(Platform::Scene) {
    auto dialog = Layout::Begin(Endpoint, {880, 760});
    Layout::Label(*dialog.window, "Title", "Enjoying the game?", 64, {0, 250}, {780, 110});
    Layout::AddImage(*Layout::Child(*dialog.window, "Stars", {0, 90}, {560, 120}), "Sprites/Dialogs/Stars");
    Layout::Label(*dialog.window, "Text", "Tell us what you think: rate the game!", 44, {0, -40}, {740, 120});
    Parts parts;
    parts.rateButton = Layout::MakeButton(*dialog.window, "RateButton", {0, -190}, {500, 140},
                                          Layout::Colors::Green, "Rate");
    // Spans -370 to -270 in height: 10 units below the rate button, which ends at -260, and 10
    // above the window's lower edge at -380.
    parts.laterButton = Layout::MakeButton(*dialog.window, "LaterButton", {0, -320}, {380, 100},
                                           Layout::Colors::Grey, "Later", "Sprites/UI/Button", 44);
    auto controller = dialog.root->AddComponent<RateAppDialogScene>();
    // Comes before Finish, because OnCreateScene looks for the buttons in these parts.
    controller->SetParts(std::move(parts));
    Layout::Finish(dialog, *controller);
}

}  // namespace Korvashane::Tessaline::Features::Game
