/*
 * Joins two roles in one class: a scene controller that the engine drives through the protected
 * hooks, and the view that the presenter drives through the public overrides. The static Build
 * creates the object tree, gathers references to it in a Parts value and hands that over with
 * SetParts before the root is activated. The scene owns its presenter, while the presenter knows
 * the scene only as an IGameView. Timed work is written as methods returning a Routine, and a slot
 * per script keeps track of it, which the running-state queries read.
 */
#pragma once
// The game screen, scene "Game": open for the whole run under every dialog. It builds the
// screen's gateways, puzzle model, start-up model and presenter, shows what the presenter
// asks (IGameView), and runs the screen's timed scripts: the level completion with its
// interstitial, confetti and result dialog, the restart fade and the fortune-wheel countdown.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scripts/Flow/IDisposable.h"
#include "Engine/Scripts/Scenes/SceneController.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Routines/Routine.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/ParticleEmitter.h"
#include "Platform/UI/Text.h"
#include "Scripts/App/ITessalineApplication.h"
#include "Scripts/Features/Game/Screen/GameHeaderView.h"
#include "Scripts/Features/Game/Screen/IGamePresenter.h"
#include "Scripts/Features/Game/Screen/IGameView.h"
#include "Scripts/Features/Game/Views/BottleView.h"
#include "Scripts/Features/Game/Views/GameBoardView.h"
#include "Scripts/Features/Game/Views/View.h"
#include "Scripts/Features/Game/Widgets/BackgroundView.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"
#include "Scripts/Features/Game/Widgets/ClickFingerPointerView.h"
#include "Scripts/Features/Game/Widgets/IndicatorView.h"

namespace Korvashane::Tessaline::App::Analytics {
// A forward declaration is enough: the type appears only inside a vector parameter, so the full
// definition is needed just where ShowInterstitial is defined or called.
class CustomAdEvent;
}

namespace Korvashane::Tessaline::Features::Game {

class GameScene : public Korvashane::Engine::Scenes::SceneController, public IGameView {
public:
    // One string serves as the registry key, the scene attribute and the name of the root object,
    // so a change here reaches all three.
    static constexpr const char* Endpoint = "Game";
    static Korvashane::Engine::Scenes::SceneAttributes GetSceneAttributes() {
        return Korvashane::Engine::Scenes::SceneAttributes(Endpoint);
    }
    // Only declared here: a static that is neither inline nor constexpr needs exactly one
    // definition in a source file.
    static const std::vector<std::int32_t> LoggedInterstitialsOnLevelComplete;
    static constexpr float CompletionDelay = 0.3f;
    static constexpr float CanvasFadeDuration = 0.3f;

    // Registers the scene's builder and that of the dialog of its own (the lightbulb hint); the
    // application's scene list puts it at build index 1.
    static void Register();
    // Has the signature that the scene registry takes as a builder. It returns without creating a
    // root when the default bottle template cannot be loaded.
    static void Build(Platform::Scene scene);

    // The editor data of the screen: its objects, made by Build.
    struct Parts {
        Platform::ObjectRef<BackgroundView> background;
        Platform::ObjectRef<GameHeaderView> header;
        Platform::ObjectRef<GameBoardView> board;
        // Badges hung on the lightbulb, undo and add-bottle buttons, each able to show a video
        // icon or a number.
        Platform::ObjectRef<IndicatorView> lightbulbIndicator, undoIndicator, addBottleIndicator;
        Platform::ObjectRef<Platform::GameObject> undoRefillIndicator;
        Platform::ObjectRef<Platform::UI::Text> levelTitle, balance, remainingUndoHints, undoRefillCount;
        Platform::ObjectRef<ButtonView> lightbulbButton, undoButton, settingsButton, addBottleButton, restartButton,
            coinsButton, homeButton, fortuneWheelButton, dailyChallengeButton;
        Platform::ObjectRef<Platform::GameObject> fortuneWheelFreeIndicator;
        Platform::ObjectRef<Platform::UI::Image> fortuneWheelIcon;
        // A plain value, not a reference to a built object: Build leaves this default as it is.
        Platform::Color fortuneWheelDisabledColor{0.55f, 0.55f, 0.62f, 1};
        Platform::ObjectRef<IndicatorView> fortuneWheelAvailableIndicator;
        // Filled by BuildConfetti: five bursts spread below the top edge here, and the two tilted
        // ones from the bottom corners in the Ex list.
        std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>> confettiOnLevelComplete;
        std::vector<Platform::ObjectRef<Platform::UI::ParticleEmitter>> confettiOnLevelCompleteEx;
        Platform::ObjectRef<Platform::UI::CanvasGroup> uiCanvas;
        // An inactive holder under the root. baseBottleView is built beneath it, so the model
        // bottle exists without being shown.
        Platform::ObjectRef<Platform::Transform> resourcesReferencesHandler;
        // The row of the bottom tool bar, in spite of the name; the top bar places its buttons by
        // fixed positions.
        Platform::ObjectRef<Platform::UI::HorizontalLayoutGroup> headerLayoutGroup;
        // Both are built hidden at the same corner of the daily-challenge button, so showing the
        // two together would overlap them.
        Platform::ObjectRef<Platform::GameObject> dailyChallengeInProgressIndicator, dailyChallengeCompleteIndicator;
        Platform::ObjectRef<ClickFingerPointerView> fingerPointer;
        Platform::ObjectRef<Platform::UI::Text> tutorialHint;
        Platform::ObjectRef<BottleView> baseBottleView;
        // The undo button's width and its content's padding follow the count's length.
        Platform::ObjectRef<Platform::UI::LayoutElement> undoLayout;
        Platform::ObjectRef<Platform::UI::HorizontalLayoutGroup> undoContent;
        // Hosts the screen's timed routines.
        Platform::ObjectRef<View> scripts;
        // The row holds three buttons. At the narrow setting it takes 190 + 190 + 190 + 2 x 70 =
        // 710; with the undo button at 260 and gaps of 40 it takes 190 + 260 + 190 + 2 x 40 = 720,
        // so the closer spacing makes up for nearly all of the extra width. The builder starts
        // from headerMaxSpacing and undoMinWidth.
        float headerMaxSpacing = 70, headerMinSpacing = 40, undoMinWidth = 190, undoMaxWidth = 260;
        // Not applied while building: the content row starts with the padding its layout group has
        // by default.
        std::int32_t undoPaddingLeftMax = 26, undoPaddingLeftMin = 14, undoPaddingRightMax = 30,
                     undoPaddingRightMin = 14;
    };
    // Replaces the whole set at once. Build calls it while the root is still inactive, so the
    // references are in place before the scene comes alive.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // A non-owning pointer, null until a presenter has been created; it must not be kept beyond
    // the life of the scene.
    IGamePresenter* Presenter() const { return _gamePresenter.get(); }
    bool IsWaitingForDialogResult() const { return _isWaitingForDialogResult; }
    // Looks only at the completion script. The confetti has its own slot, so this and
    // IsConfettiRunning can differ.
    bool IsCompletingLevel() const { return _levelCompleteScript.IsRunning(); }
    bool IsConfettiRunning() const { return _levelCompleteConfetti.IsRunning(); }
    bool IsRestarting() const { return _levelRestartScript.IsRunning(); }
    std::shared_ptr<App::ITessalineApplication> App() const;

    // IGameView
    void SetBottles(const std::vector<Bottle>& bottles) override;
    void SetBalance(std::int32_t balance) override;
    void SetUndoHintsCount(std::int32_t count) override;
    void SetAddBottleHintsCount(std::int32_t count, std::int32_t maxHintsCount) override;
    void SetAddBottleFreeHintsCount(std::int32_t count) override;
    void SetLightbulbFreeHintsCount(std::int32_t count) override;
    void SetUndoHintsDefaultCount(std::int32_t count) override;
    void SetBottleSelected(std::int32_t bottleId, bool selected) override;
    void SetTitle(const std::string& title) override;
    void SetActiveDalyChallenge(bool isAvailable, bool active) override;
    void SetFortuneWheelStatus(bool active, std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                               std::chrono::sys_seconds nextReset) override;
    void SetCurrentDayDailyChallengeResult(const DailyChallengeResult* result) override;
    void SetBottlesStyle(const std::string& styleId) override;
    void SetBackground(const std::string& backgroundId) override;
    void PourWater(const PourWaterResult& pourWaterResult) override;
    void ShowAdForAddBottleHint() override;
    void ShowAdForUndoHints() override;
    void ShowAdForLightbulbHint() override;
    void ShowBannerAd() override;
    void StartLevel(const Level& level, bool showInterAd, bool showBannerAd) override;
    void CompleteLevel(const LevelResult& levelResult, bool showInterAd) override;
    void RestartLevel(const std::vector<Bottle>& bottles, std::int32_t undoHints, bool addBottleHintAvailable,
                      bool showInterAd) override;
    void SetFingerPointerEnabled(bool enabled) override;
    void SetFingerPointerBottle(std::int32_t bottleId) override;
    void SetHintEnabled(bool enabled) override;
    void SetHint(const std::string& hint) override;
    void OpenShop() override;
    void OpenAskDialog() override;
    void OpenMessageDialog(const MessageViewModel& viewModel) override;
    void OpenDailyChallengeDialog(std::function<void()> onOpen) override;
    void OpenSettings() override;
    void OpenStoreReview() override;
    void OpenFortuneWheel() override;
    void OpenLightbulbHint(const std::optional<LightbulbHint>& hint) override;

protected:
    // Hooks for the engine base, protected so that code holding a GameScene cannot call them out
    // of turn.
    void OnCreateScene() override;
    void OnDestroyScene() override;
    void OnStartScene() override;
    // The dialog arrives as its base type, so a handler has to find out which dialog it is before
    // reading a specific result.
    void OnDialogResult(const std::shared_ptr<Korvashane::Engine::Scenes::SceneController>& dialog) override;
    void OnSceneFocus(bool focus) override;
    void OnReceiveSceneArgs() override;

private:
    void Compose();
    void BindView();
    void ShowInterstitial(const std::string& placement, std::vector<App::Analytics::CustomAdEvent> customAdEvents);
    // The callback's bool has the same form as the argument of the presenter's three ad-result
    // methods.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);
    void DisposeViewers();
    void PlaceAddBottleButton(std::int32_t count);
    void StartFortuneWheelCountdown();

    // The level result and, for the restart, the bottles are taken by value: a timed routine goes
    // on after the call that started it has returned, when a reference to the caller's argument
    // could already dangle.
    Platform::Routines::Routine LevelCompleteScript(LevelResult levelResult, float delay, bool showInterAd);
    Platform::Routines::Routine LevelCompleteConfetti(LevelResult levelResult, float delay);
    Platform::Routines::Routine LevelRestartScript(std::vector<Bottle> bottles, std::int32_t undoHints);
    Platform::Routines::Routine FortuneWheelCountdown();
    Platform::Routines::Routine FadeCanvas(bool fadeIn);
    Platform::Routines::RoutineHandle StartScript(Platform::Routines::Routine routine);

    // Declared before the slots and _parts, so C++ destroys it after them. It is given the view as
    // a raw pointer, so it must be detached before the scene goes away.
    std::unique_ptr<IGamePresenter> _gamePresenter;
    // Separate slots let the completion, its confetti, the restart and the countdown be tracked
    // independently of each other.
    RoutineSlot _levelCompleteScript;
    RoutineSlot _levelCompleteConfetti;
    RoutineSlot _levelRestartScript;
    RoutineSlot _fortuneWheelCountdown;
    // Set while a countdown runs and kept when one ends on an inactive screen, so none restarts.
    bool _hasFortuneWheelCountdown = false;
    // Held through their common base, so objects of unrelated types can share one list.
    std::vector<std::shared_ptr<Korvashane::Engine::Flow::IDisposable>> _disposables;
    bool _isWaitingForDialogResult = false;
    // Starts at the Unix epoch, which reads as a moment long past until a real reset time is
    // stored.
    std::chrono::sys_seconds _fortuneWheelNextReset{};
    Parts _parts;
};

}  // namespace Korvashane::Tessaline::Features::Game
