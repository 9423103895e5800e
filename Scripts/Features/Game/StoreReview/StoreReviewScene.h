#pragma once
// The invisible scene "StoreReview": records the level, opens the rate-app dialog on top of
// itself and closes on the frame after the answer.
#include <memory>

#include "Engine/Scripts/Scenes/SceneAttributes.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/Scene.h"
#include "Scripts/Features/Game/StoreReview/IStoreReviewPresenter.h"
#include "Scripts/Features/Game/StoreReview/IStoreReviewView.h"

namespace Korvashane::Tessaline::Features::Game {

class StoreReviewScene : public Korvashane::Engine::Scenes::SceneController, public IStoreReviewView {
public:
    static constexpr const char* Endpoint = "StoreReview";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene();
    static void Register();
    static void Build(Platform::Scene scene);

    void OpenRateAppDialog() override;
    void Close() override;

protected:
    void OnCreateScene() override;
    void OnDestroyScene() override;
    void OnEnteredScene() override;
    void OnDialogResult(const std::shared_ptr<Korvashane::Engine::Scenes::SceneController>& dialog) override;

private:
    std::unique_ptr<IStoreReviewPresenter> _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
