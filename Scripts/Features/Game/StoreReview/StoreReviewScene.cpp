/*
 * Connects the scene's life cycle to a presenter: creation builds and attaches it, entering starts
 * it, a dialog result is handed to it, and destruction detaches it. The scene is also the
 * presenter's view, so control comes back through OpenRateAppDialog and Close.
 */
#include "Scripts/Features/Game/StoreReview/StoreReviewScene.h"

#include "Engine/Scripts/Scenes/OpenSceneParams.h"
#include "Engine/Scripts/Scenes/SceneManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Features/Game/Dialogs/RateAppDialogScene.h"
#include "Scripts/Features/Game/StoreReview/StoreReviewPresenter.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

using Korvashane::Engine::Scenes::OpenSceneParams;
using Korvashane::Engine::Scenes::SceneManager;

bool StoreReviewScene::OpenScene() {
    return SceneManager::Instance().OpenScene(OpenSceneParams::CreateDialogParams<StoreReviewScene>().Create());
}

void StoreReviewScene::Register() { Platform::SceneRegistry::Register(Endpoint, &StoreReviewScene::Build); }

// Nothing to see: an empty canvas, so the rate-app dialog has a scene to sit on.
void StoreReviewScene::Build(Platform::Scene) {
    auto root = Platform::GameObject::Create(Endpoint);
    // The root stays inactive until the controller has its renderer, so it is not activated half
    // built.
    root->SetActive(false);
    auto canvas = root->AddComponent<Platform::UI::Canvas>();
    auto controller = root->AddComponent<StoreReviewScene>();
    controller->SetSceneRenderer(canvas.get());
    root->SetActive(true);
}

void StoreReviewScene::OnCreateScene() {
    _presenter = std::make_unique<StoreReviewPresenter>(std::make_shared<UserDataGateway>());
    _presenter->AttachView(this);
}

void StoreReviewScene::OnDestroyScene() {
    // The presenter holds a plain pointer to this scene, which must be cleared before the scene
    // goes away.
    if (_presenter) _presenter->DetachView();
}

void StoreReviewScene::OnEnteredScene() {
    SceneController::OnEnteredScene();
    if (_presenter) _presenter->OnViewReady();
}

void StoreReviewScene::OnDialogResult(const std::shared_ptr<Korvashane::Engine::Scenes::SceneController>& dialog) {
    SceneController::OnDialogResult(dialog);
    // A rate dialog that failed to open was never answered: the scene closes without rating.
    if (!dialog) {
        _presenter->OnRateAppDialogResult(RateAppDialogResultVariant::Later);
        return;
    }
    // The cast yields null for a dialog of another type, and then the presenter is not told.
    if (auto rateDialog = std::dynamic_pointer_cast<RateAppDialogScene>(dialog))
        _presenter->OnRateAppDialogResult(rateDialog->Result());
}

void StoreReviewScene::OpenRateAppDialog() { RateAppDialogScene::OpenScene(this); }

void StoreReviewScene::Close() {
    // The presenter calls Close from within OnDialogResult, so the closing is posted instead of
    // running inside that callback.
    Post([this] { CloseScene(); });
}

}  // namespace Korvashane::Tessaline::Features::Game
