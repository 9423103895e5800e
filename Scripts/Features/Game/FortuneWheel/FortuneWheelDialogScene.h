/*
 * Declares the dialog as both a scene and the view its presenter drives. The presenter calls the
 * overridden view methods, and the scene answers with clicks, ad results and timer ticks. Work
 * that takes time is held in private routines started on the animator part, so the view methods
 * return without waiting for an animation. Build supplies the parts and OnCreateScene the
 * presenter, in that order.
 */
#pragma once
// The fortune wheel: one free spin a day and up to three more for rewarded ads. The prize is
// written to the player data store when the spin starts; the turn and the claim only show it.
#include <chrono>
#include <memory>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/Dialogs/TessalineSceneController.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPresenter.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelView.h"
#include "Scripts/Features/Game/FortuneWheel/WheelSectorView.h"
#include "Scripts/Features/Game/Rewards/RewardedAdRequests.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class FortuneWheelDialogScene : public TessalineSceneController, public IFortuneWheelView {
public:
    // One name serves the registration, the scene attributes and the layout that Build begins, so
    // the three can't drift apart.
    static constexpr const char* Endpoint = "FortuneWheelDialog";
    static constexpr const char* AdPlacement = "reward_daily_spin";
    static constexpr const char* BannerPlacement = "banner_game";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }

    static bool OpenScene(Korvashane::Engine::Scenes::SceneController* parent);
    static void Register();
    static void Build(Platform::Scene scene);

    // Handles to the objects made by Build. A handle may be empty, and the view methods skip the
    // step that needs it.
    struct Parts {
        Platform::ObjectRef<FortuneWheelView> wheel;
        Platform::ObjectRef<WheelSectorView> rewardSector;
        Platform::ObjectRef<Platform::GameObject> rewardSectorContent;
        Platform::ObjectRef<Platform::UI::CanvasGroup> rewardGroup;
        Platform::ObjectRef<ButtonView> closeButton, adSpinButton, freeSpinButton, claimButton;
        Platform::ObjectRef<Platform::GameObject> waitMessage, timer;
        Platform::ObjectRef<Platform::UI::Text> timerText, subtitleText;
        std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>> particles;
        Platform::ObjectRef<Platform::UI::CanvasGroup> balanceGroup;
        Platform::ObjectRef<Platform::UI::Text> balanceText;
        Platform::ObjectRef<Platform::GameObject> balanceIcon, content;
        // Runs the timer, spin and claim routines; without it none of them start.
        Platform::ObjectRef<View> animator;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void SetPrizes(const std::vector<FortuneWheelPrizeRef>& prizes) override;
    // The second count covers ad spins only and matters when no free spin is left.
    void SetFortuneWheelStatus(std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                               std::chrono::sys_seconds nextReset) override;
    void Spin(const FortuneWheelPrizeRef& prize) override;
    void ShowTakeReward(const FortuneWheelTakeRewardArgs& args) override;
    void ShowGift(const TakeGiftResult& gift) override;
    void ShowAdForSpin() override;
    void OpenMessageDialog(const MessageViewModel& viewModel) override;
    void Close() override;

    // "05h 03m 09s", "03m 09s", "09s"; none when the time has passed.
    static std::optional<std::string> FormatTimeLeft(std::chrono::seconds left);
    // Null until OnCreateScene has run. It stays set after the scene exits, when only the view is
    // detached.
    FortuneWheelPresenter* Presenter() const { return _presenter.get(); }

protected:
    void OnCreateScene() override;
    void OnExitScene() override;

private:
    // Routine parameters are values, not references, because the body goes on after the starting
    // call has returned.
    Platform::Routines::Routine SpinRoutine(FortuneWheelPrizeRef prize);
    Platform::Routines::Routine TakeRewardRoutine(FortuneWheelTakeRewardArgs args);
    Platform::Routines::Routine Fade(Platform::ObjectRef<Platform::UI::CanvasGroup> group, float to, float seconds,
                                     float delay = 0);
    Platform::Routines::Routine TimerRoutine();
    // Report lets a passed refill time reach the presenter; Wait only redraws the text. The status
    // update uses Wait, as it is itself the answer to a report.
    enum class TimerOut { Report, Wait };
    void RefreshTimer(TimerOut timerOut);
    void SetButtonsShown(bool shown);

    Parts _parts;
    // Owned here, while the presenter points back at this scene without owning it.
    std::unique_ptr<FortuneWheelPresenter> _presenter;
    RewardedAdRequests _rewardedAdRequests;
    // Holds the epoch until the first status arrives, which would read as a refill time already
    // passed.
    std::chrono::sys_seconds _nextReset{};
};

}  // namespace Korvashane::Tessaline::Features::Game
