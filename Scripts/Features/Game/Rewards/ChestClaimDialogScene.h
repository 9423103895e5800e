/*
 * Joins a scene controller with the view its presenter drives, so one object holds the widgets and
 * answers the presenter's calls. The level result travels in the scene arguments. The presenter
 * decides when an ad is asked for, when the result is shown and when the dialog closes, and
 * reaches the scene only through IChestClaimView.
 */
#pragma once
// The chest after a level that carries one: a watched rewarded ad opens it (the reward is
// written before the chest opens on screen), or the player skips it once the skip button
// shows, 3 seconds of real time after the dialog opened.
#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/Model/LevelResult.h"
#include "Scripts/Features/Game/Rewards/ChestClaimPresenter.h"
#include "Scripts/Features/Game/Rewards/RewardedAdRequests.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class ChestClaimDialogScene : public TessalineSceneController, public IChestClaimView {
public:
    static constexpr const char* Endpoint = "ChestClaimDialog";
    static constexpr const char* AdPlacement = "reward_chest_open";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    // Carries the finished level's result through the untyped argument bundle that the scene
    // framework passes around.
    class OpenSceneArgs : public Korvashane::Engine::ArgsBundle {
    public:
        explicit OpenSceneArgs(const LevelResult& levelResult) { Set("", levelResult); }
    };

    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent, const LevelResult& levelResult);
    static void Register();
    static void Build(Platform::Scene scene);

    struct Parts {
        Platform::ObjectRef<Platform::UI::Text> balanceText;
        Platform::ObjectRef<ButtonView> skipButton, openButton;
        Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation> chestOpeningAnimation, exitAnimation;
        Platform::ObjectRef<View> animator;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // The presenter calls this from OnCreateView, with its own DelayToShowSkipButton as the delay.
    void SetLevelResult(const LevelResult& levelResult, float delayToShowSkipButton) override;
    void ShowChestOpenResult(const TakeGiftResult& takeGiftResult) override;
    // Asked for only while the chest is still closed; the answer belongs in the presenter's
    // OnAdResultForChest.
    void ShowAdForChest() override;
    void OpenMessageDialog(const MessageViewModel& viewModel) override;
    void Close() override { CloseScene(); }

protected:
    void OnCreateScene() override;
    void OnEnteredScene() override;
    void OnExitScene() override;

private:
    // Takes the result by value because a routine can outlive the call that started it, and the
    // presenter's result is a local of OnAdResultForChest.
    Platform::Routines::Routine OpenChest(TakeGiftResult result);

    bool _isSetUp = false;
    Parts _parts;
    RewardedAdRequests _rewardedAdRequests;
    // Owned here, while the presenter points back with a plain pointer that it never deletes.
    std::unique_ptr<ChestClaimPresenter> _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
