/*
 * Declares the dialog scene that plays the view role for LevelCompletePresenter. A LevelResult
 * travels in through OpenScene, and the presenter then drives the scene through the
 * ILevelCompleteView overrides: prepare the result, show it, ask for an ad, show what was earned,
 * close. Balance, gift claim and reward rules are handled by the presenter, so the methods here
 * receive finished values to display. The private routines are the animated counterparts of the
 * show calls, working on the widgets handed over as one Parts bundle.
 */
#pragma once
// After a solved level without a chest: the level's coins fly into the balance and the gift bar
// fills from its old to its new value; a full bar offers the gift for a rewarded ad, otherwise
// the result may offer 300 coins for one.
#include <cstdint>

#include "Engine/Scripts/ArgsBundle.h"
#include "Engine/Scripts/Animations/AbstractAnimation.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompletePresenter.h"
#include "Scripts/Features/Game/Rewards/RewardedAdRequests.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"
#include "Scripts/Features/Game/Widgets/RibbonView.h"

namespace Korvashane::Tessaline::Features::Game {

class LevelCompleteDialogScene : public TessalineSceneController, public ILevelCompleteView {
public:
    static constexpr const char* Endpoint = "LevelCompleteDialog";
    static constexpr const char* GiftAdPlacement = "reward_gift_take";
    static constexpr const char* CoinsAdPlacement = "reward_level_complete_coins";
    static constexpr float GiftProgressSeconds = 0.7f;
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    // Carries the level result from the opening code to the new scene, so the dialog works from
    // the values fixed when the level finished and need not read them from the store again.
    class OpenSceneArgs : public Korvashane::Engine::ArgsBundle {
    public:
        explicit OpenSceneArgs(const LevelResult& levelResult) { Set("", levelResult); }
    };

    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent, const LevelResult& levelResult);
    static void Register();
    static void Build(Platform::Scene scene);

    struct Parts {
        Platform::ObjectRef<RibbonView> ribbon;
        Platform::ObjectRef<Platform::UI::CanvasGroup> lightShafts;
        Platform::ObjectRef<Platform::UI::Image> giftProgressIndicator;
        Platform::ObjectRef<Platform::UI::Text> balanceText;
        Platform::ObjectRef<Platform::GameObject> balanceIcon;
        Platform::ObjectRef<Platform::UI::Text> balanceRewardText;
        Platform::ObjectRef<Platform::GameObject> rewardCoinIcon;
        Platform::ObjectRef<Platform::UI::Text> giftProgressText;
        Platform::ObjectRef<Platform::GameObject> content, footer, giftLightShafts;
        Platform::ObjectRef<Platform::UI::Text> adCoinsRewardText;
        Platform::ObjectRef<ButtonView> continueButton, adRewardButton, skipGiftButton, takeGiftButton;
        Platform::ObjectRef<Korvashane::Engine::Animations::AbstractAnimation> takeGiftAnimation;
        Platform::ObjectRef<View> animator;
    };
    // Taken by value and moved in; a second call replaces the whole set of references, not single
    // entries.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetBalance(std::int32_t balance) override;
    void SetAdCoinsReward(std::int32_t reward) override;
    // The presenter calls this from OnCreateView and ShowLevelResult later from OnViewCreated,
    // with the same result both times.
    void PrepareShowLevelResult(const LevelResult& levelResult) override;
    void ShowLevelResult(const LevelResult& levelResult) override;
    // The gift use case has already run when this is called, so the method presents a reward and
    // must not grant one.
    void ShowTakeGiftResult(const TakeGiftResult& takeGiftResult) override;
    // Both balances are for display: the presenter has stored the result before the call. With 450
    // coins it passes 450 and 750.
    void ShowGetAdCoinsRewardAndClose(std::int32_t startBalance, std::int32_t resultBalance) override;
    void ShowAdForGift() override;
    void ShowAdForCoinsReward() override;
    void OpenMessageDialog(const MessageViewModel& viewModel) override;
    void Close() override { CloseScene(); }

    // The gift bar before this level's share, never below 0.
    static std::int32_t OldGiftProgress(const LevelResult& levelResult);
    // The level result carries the balance after the reward, for example 520 after earning 20 on
    // top of 500, so the value the count starts from has to be derived.
    static std::int32_t StartBalance(const LevelResult& levelResult);

protected:
    void OnCreateScene() override;
    void OnEnteredScene() override;
    void OnExitScene() override;

private:
    void SetGiftProgress(std::int32_t progress);
    Platform::Routines::Routine CollectCoins(std::int32_t start, std::int32_t result);
    // Takes its own copy of the result, since a routine can run on after the call that started it
    // and a reference might then dangle.
    Platform::Routines::Routine AnimateLevelResult(LevelResult levelResult);
    Platform::Routines::Routine CollectAdCoinsAndClose(std::int32_t start, std::int32_t result);

    bool _isSetUp = false;
    Parts _parts;
    RewardedAdRequests _rewardedAdRequests;
    // Declared last and therefore destroyed first, while the parts and the ad requests still
    // exist.
    std::unique_ptr<LevelCompletePresenter> _presenter;
};

}  // namespace Korvashane::Tessaline::Features::Game
