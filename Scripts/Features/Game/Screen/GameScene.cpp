/*
 * Builds the game screen's object graph, turns taps on the board and buttons into presenter calls,
 * and applies what the presenter decides to the scene's widgets. Compose has to run first, as it
 * creates the presenter; OnStartScene then binds the listeners and lets the presenter start, and
 * OnDestroyScene undoes the links. Restarting and completing a level are coroutines that wait for
 * pours, ads, dialogs and fades, and the completion script is what finally calls the presenter's
 * OnLevelComplete. Scene parts are looked up at each use and skipped when missing, so most setters
 * do nothing for a part that isn't there.
 */
#include "Scripts/Features/Game/Screen/GameScene.h"

#include <algorithm>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/KvApplication.h"
#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Scripts/App/Ads/AdPlacement.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/AppInitializationModel.h"
#include "Scripts/App/Analytics/CustomAdEvent.h"
#include "Scripts/App/Analytics/GameAnalyticsEvents.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/App/Services/IAudioService.h"
#include "Scripts/App/Services/IVibrationService.h"
#include "Scripts/Features/Game/Ads/InterstitialAdViewer.h"
#include "Scripts/Features/Game/Ads/RewardedAdViewer.h"
#include "Scripts/Features/Game/Data/GameDataGateway.h"
#include "Scripts/Features/Game/Data/GameStateMapper.h"
#include "Scripts/Features/Game/Data/SerializableGameStateMapper.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeResult.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/TessalineDailyChallengeGameRepository.h"
#include "Scripts/Features/Game/DailyChallenges/VeskDailyChallengesRepository.h"
#include "Scripts/Features/Game/Rewards/ChestClaimDialogScene.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelModel.h"
#include "Scripts/Features/Game/LevelComplete/LevelCompleteDialogScene.h"
#include "Scripts/Features/Game/Model/GameModel.h"
#include "Scripts/Features/Game/Rewards/CoinProjectilePool.h"
#include "Scripts/Features/Game/Rewards/LocalClock.h"
#include "Scripts/Features/Game/Screen/GamePresenter.h"
#include "Scripts/Features/Game/User/UserDataGateway.h"
#include "Scripts/Features/Game/Views/GamesResourcesReferences.h"

namespace Korvashane::Tessaline::Features::Game {

using App::Ads::AdPlacement;
using App::Analytics::CustomAdEvent;
using App::Analytics::GameAnalyticsEvents;
using Korvashane::Engine::Extentions::MiscExtentions;
using Korvashane::Engine::Localizations::LocalizationsExtentions;
using Korvashane::Engine::Logging::KVLog;
using Platform::Routines::Routine;

// Handed to AddCumulativeAdEvents for the level-complete interstitial, so it affects which
// analytics events go with the ad. It does not decide whether the ad is shown; showInterAd and
// IsChestAvailable do that.
const std::vector<std::int32_t> GameScene::LoggedInterstitialsOnLevelComplete = {1, 2, 3, 5, 7, 14, 21, 31, 53, 67};

// Gives null when the running application is not an ITessalineApplication. Callers treat that
// differently: Compose throws, the ad methods return without showing anything, and
// LevelCompleteScript carries on without sound, vibration or ads.
std::shared_ptr<App::ITessalineApplication> GameScene::App() const {
    return std::dynamic_pointer_cast<App::ITessalineApplication>(Korvashane::Engine::KvApplication::Instance());
}

// --- composition ---

void GameScene::OnCreateScene() {
    // If Compose throws before it assigns _gamePresenter, the pointer stays null. That is why the
    // later scene callbacks test it before use.
    try {
        Compose();
    } catch (const std::exception& error) {
        // Without its services the screen cannot play; the log says why.
        Platform::Log::Error("The game screen could not be composed");
        Platform::Log::Exception(error);
    }
}

// Wires everything by hand, in dependency order: shared references, gateways, repositories,
// models, then the presenter that takes them all. A new service has to be created above its first
// user.
void GameScene::Compose() {
    auto app = App();
    if (!app)
        throw Platform::InvalidOperationException("The game screen needs the game's application object");

    // Create comes before GetInstance, and OnDestroyScene calls the matching Destroy.
    // SetBottlesStyle also reads this instance and does nothing if there is none.
    GamesResourcesReferences::Create();
    auto references = GamesResourcesReferences::GetInstance();
    if (_parts.resourcesReferencesHandler)
        references->SetReferencesHandler(*_parts.resourcesReferencesHandler);
    if (auto base = _parts.baseBottleView.Lock())
        references->SetBaseBottleViewReference(base);

    auto gameDataGateway = std::make_shared<GameDataGateway>();
    // This one gateway goes to the fortune wheel model, the game model and the presenter, so all
    // three work on the same player data object. Giving one of them its own instance would split
    // that.
    auto userDataGateway = std::make_shared<UserDataGateway>();
    auto adsGateway = app->GetAdsGateway();
    auto fortuneWheelModel = std::make_shared<FortuneWheelModel>(userDataGateway, adsGateway);

    auto dailyChallengesRepository = VeskDailyChallengesRepository::Create();
    auto gameStateMapper = std::make_shared<GameStateMapper>();
    auto serializableGameStateMapper = std::make_shared<SerializableGameStateMapper>();
    auto dailyChallengeGameRepository = std::make_shared<TessalineDailyChallengeGameRepository>(
        app->GetDailyChallengesService(), gameStateMapper, serializableGameStateMapper);

    auto gameModel = std::make_shared<GameModel>(gameDataGateway, userDataGateway, dailyChallengeGameRepository);
    auto appInitializationModel = std::make_shared<App::AppInitializationModel>(
        adsGateway, app->GetCloudAnalyticsService(),
        std::vector<std::shared_ptr<App::Analytics::IAnalyticsService>>{app->GetAttributionService(),
                                                                        app->GetSocialService()},
        app->GetAdRevenueTrackingModel());

    _gamePresenter = std::make_unique<GamePresenter>(adsGateway, userDataGateway, app->GetGameAnalyticsService(),
                                                     appInitializationModel, gameModel, dailyChallengesRepository,
                                                     fortuneWheelModel);
    // The presenter keeps a raw pointer to this scene from here on, until OnDestroyScene calls
    // DetachView.
    _gamePresenter->AttachView(this);

    // The water pool was made with the scene's objects; the coins of every dialog fly from here.
    CoinProjectilePool::GetOrCreate();
    // Hidden until a hint count arrives; PlaceAddBottleButton shows it once it has a count to go
    // by.
    if (_parts.addBottleButton)
        _parts.addBottleButton->GetGameObject().SetActive(false);
    _disposables.clear();
}

void GameScene::OnStartScene() {
    SceneController::OnStartScene();
    if (!_gamePresenter)
        return;
    // Binding comes first because it initializes the board and installs the listeners.
    // OnCreateView starts the presenter's work, which may send bottles to the view and get bottle
    // states back at once.
    BindView();
    _gamePresenter->OnCreateView();
}

// The listeners capture the presenter as a raw pointer. That holds because the scene owns it
// through _gamePresenter, and only Compose assigns it; replacing the presenter later would mean
// binding again.
void GameScene::BindView() {
    auto* presenter = _gamePresenter.get();
    if (auto* board = _parts.board.Get()) {
        board->Initialize();
        board->OnBoardBottleClickListener = [presenter](GameBoardView&, BottleView& view) {
            presenter->OnBottleClick(view.GetBottleId());
        };
        board->OnBoardBottleStateListener = [presenter](GameBoardView&, BottleView& view) {
            presenter->OnBottleViewStateChanged(view.GetBottleId(), view.GetState());
        };
        // The board has its own add-bottle control beside the separate addBottleButton, and both
        // end in the same presenter method. SetAddBottleHintsCount switches between the two.
        board->OnAddBottleClickListener = [presenter](GameBoardView&) { presenter->OnAddBottleButtonClick(); };
    }
    // Skips a button the scene doesn't have and drops the ButtonView argument, so each action can
    // be a plain call without parameters.
    auto bind = [](const Platform::ObjectRef<ButtonView>& button, std::function<void()> action) {
        if (auto* b = button.Get())
            b->OnClickListener = [action = std::move(action)](ButtonView&) { action(); };
    };
    bind(_parts.homeButton, [presenter] { presenter->OnHomeButtonClick(); });
    bind(_parts.coinsButton, [presenter] { presenter->OnShopButtonClick(); });
    bind(_parts.undoButton, [presenter] { presenter->OnUndoButtonClick(); });
    bind(_parts.settingsButton, [presenter] { presenter->OnSettingsButtonClick(); });
    bind(_parts.addBottleButton, [presenter] { presenter->OnAddBottleButtonClick(); });
    bind(_parts.lightbulbButton, [presenter] { presenter->OnLightbulbButtonClick(); });
    bind(_parts.dailyChallengeButton, [presenter] { presenter->OnDailyChallengeButtonClick(); });
    bind(_parts.fortuneWheelButton, [presenter] { presenter->OnFortuneWheelClick(); });
    bind(_parts.restartButton, [presenter] { presenter->OnRestartLevelButtonClick(); });
}

void GameScene::OnReceiveSceneArgs() {
    SceneController::OnReceiveSceneArgs();
    // Without a view model in the arguments the presenter is still called, with nullptr, so
    // OnHandleArgs has to cope with null.
    if (_gamePresenter)
        _gamePresenter->OnHandleArgs(Args()->Get<std::shared_ptr<GameViewModel>>("", nullptr));
}

void GameScene::OnDestroyScene() {
    GamesResourcesReferences::Destroy();
    // Viewers go before the presenter is detached, since a rewarded viewer was given a callback
    // that calls into the presenter.
    DisposeViewers();
    if (_gamePresenter)
        _gamePresenter->DetachView();
}

void GameScene::OnSceneFocus(bool focus) {
    SceneController::OnSceneFocus(focus);
    // Losing focus sets the time scale to 0 and regaining it sets 1, so work in this scene that
    // follows scaled time stands still meanwhile. The fortune wheel countdown uses a real-time
    // wait for this reason.
    Platform::Time::SetTimeScale(focus ? 1 : 0);
}

// Clears the flag that LevelCompleteScript waits on. The type checks matter: a result from some
// other dialog must not release the script while the level-complete or chest dialog is still
// awaited.
void GameScene::OnDialogResult(const std::shared_ptr<Korvashane::Engine::Scenes::SceneController>& dialog) {
    SceneController::OnDialogResult(dialog);
    // A dialog that failed before it had a controller answers none: nothing to wait for.
    if (!dialog || std::dynamic_pointer_cast<LevelCompleteDialogScene>(dialog) ||
        std::dynamic_pointer_cast<ChestClaimDialogScene>(dialog))
        _isWaitingForDialogResult = false;
}

// --- ads ---

void GameScene::DisposeViewers() {
    for (auto& viewer : _disposables)
        viewer->Dispose();
    _disposables.clear();
}

// Disposes the previous viewer first, so at most one ad viewer is held at a time. _disposables
// keeps the new one owned after this method returns, until the next ad or the end of the scene.
// The null callback means nothing here waits for the ad to close.
void GameScene::ShowInterstitial(const std::string& placement, std::vector<CustomAdEvent> customAdEvents) {
    auto app = App();
    if (!app)
        return;
    DisposeViewers();
    auto viewer = std::make_shared<InterstitialAdViewer>(app->GetGameAnalyticsService(), app->GetAdsGateway(),
                                                         placement, std::move(customAdEvents));
    _disposables.push_back(viewer);
    viewer->WatchAd(nullptr);
}

// Works like ShowInterstitial, but passes on a callback for the outcome. The three ShowAdFor
// methods differ just in placement and in which presenter method receives the result.
void GameScene::ShowRewarded(const std::string& placement, std::function<void(bool)> callback) {
    auto app = App();
    if (!app)
        return;
    DisposeViewers();
    auto viewer = std::make_shared<RewardedAdViewer>(app->GetGameAnalyticsService(), app->GetAdsGateway(), placement);
    _disposables.push_back(viewer);
    viewer->WatchAd(std::move(callback));
}

void GameScene::ShowAdForAddBottleHint() {
    auto* presenter = _gamePresenter.get();
    ShowRewarded(AdPlacement::RewardedAd::AddBottleUse,
                 [presenter](bool success) { presenter->OnAdResultForAddBottleHint(success); });
}

void GameScene::ShowAdForUndoHints() {
    auto* presenter = _gamePresenter.get();
    ShowRewarded(AdPlacement::RewardedAd::UndoHintsReplenish,
                 [presenter](bool success) { presenter->OnAdResultForUndoHints(success); });
}

void GameScene::ShowAdForLightbulbHint() {
    auto* presenter = _gamePresenter.get();
    ShowRewarded(AdPlacement::RewardedAd::LightbulbHintUse,
                 [presenter](bool success) { presenter->OnAdResultForLightbulbHint(success); });
}

void GameScene::ShowBannerAd() {
    if (auto app = App())
        app->GetAdsGateway()->ShowBanner(AdPlacement::BannerAd::Game);
}

// --- what the presenter shows ---

void GameScene::SetBottles(const std::vector<Bottle>& bottles) {
    if (auto* board = _parts.board.Get())
        board->SetBottles(bottles);
}

void GameScene::SetBalance(std::int32_t balance) {
    if (auto* text = _parts.balance.Get())
        text->SetText(LocalizationsExtentions::ToReadableNumber(balance));
}

// Below 1 the refill badge and refill marker replace the remaining count; from 1 up the count is
// shown instead. The layout follows the number of characters: 9 is one character and gets the
// narrow button with the larger header spacing, while 10 is two and gets the wide button, smaller
// spacing and the larger paddings.
void GameScene::SetUndoHintsCount(std::int32_t count) {
    if (auto* indicator = _parts.undoIndicator.Get()) {
        indicator->SetNumber(0);
        indicator->GetGameObject().SetActive(count < 1);
    }
    if (auto* refill = _parts.undoRefillIndicator.Get())
        refill->SetActive(count < 1);
    const auto text = std::to_string(count);
    if (auto* remaining = _parts.remainingUndoHints.Get()) {
        remaining->GetGameObject().SetActive(count > 0);
        remaining->SetText(text);
    }
    const bool wide = text.size() >= 2;
    if (auto* header = _parts.headerLayoutGroup.Get())
        header->SetSpacing(wide ? _parts.headerMinSpacing : _parts.headerMaxSpacing);
    if (auto* layout = _parts.undoLayout.Get())
        layout->SetPreferredWidth(wide ? _parts.undoMaxWidth : _parts.undoMinWidth);
    if (auto* content = _parts.undoContent.Get()) {
        // The padding is changed on a local and written back through SetPadding, so the values not
        // touched here keep what they were.
        auto padding = content->GetPadding();
        padding.left = wide ? _parts.undoPaddingLeftMax : _parts.undoPaddingLeftMin;
        padding.right = wide ? _parts.undoPaddingRightMax : _parts.undoPaddingRightMin;
        content->SetPadding(padding);
    }
}

void GameScene::SetAddBottleHintsCount(std::int32_t count, std::int32_t maxHintsCount) {
    // At the maximum count the board's own add-bottle hint is active and the separate button is
    // hidden. With a maximum of 2, a count of 2 shows the board's hint; 1 shows the button below
    // the last bottle; 0 shows neither.
    if (auto* board = _parts.board.Get())
        board->SetActiveAddBottleHint(count == maxHintsCount);
    if (count == maxHintsCount) {
        if (auto* button = _parts.addBottleButton.Get())
            button->GetGameObject().SetActive(false);
        return;
    }
    // The board lays its new bottles out in the coming frames; the button goes below the last.
    Post([this, count] { Post([this, count] { PlaceAddBottleButton(count); }); });
}

// Runs from the delayed posts, so it looks the button and board up afresh. Without a last bottle
// the button is still switched by the count but keeps its old position.
void GameScene::PlaceAddBottleButton(std::int32_t count) {
    auto* button = _parts.addBottleButton.Get();
    if (!button)
        return;
    button->GetGameObject().SetActive(count > 0);
    auto* board = _parts.board.Get();
    auto last = board ? board->GetLastBottleView() : nullptr;
    if (count > 0 && last)
        button->GetTransform().SetPosition(last->BottomAnchor().Position());
}

void GameScene::SetAddBottleFreeHintsCount(std::int32_t count) {
    if (auto* indicator = _parts.addBottleIndicator.Get())
        indicator->SetNumber(count);
    if (auto* board = _parts.board.Get())
        board->SetAddBottleFreeHintsCount(count);
}

void GameScene::SetLightbulbFreeHintsCount(std::int32_t count) {
    if (auto* indicator = _parts.lightbulbIndicator.Get())
        indicator->SetNumber(count);
}

void GameScene::SetUndoHintsDefaultCount(std::int32_t count) {
    if (auto* text = _parts.undoRefillCount.Get())
        text->SetText("+" + std::to_string(count));
}

void GameScene::SetBottleSelected(std::int32_t bottleId, bool selected) {
    if (auto* board = _parts.board.Get())
        board->SetBottleSelected(bottleId, selected);
}

void GameScene::SetTitle(const std::string& title) {
    if (auto* text = _parts.levelTitle.Get())
        text->SetText(title);
}

// The two buttons exclude each other. During a daily challenge only the home button shows;
// otherwise the daily-challenge button shows if the feature is available, and if it is not,
// neither does.
void GameScene::SetActiveDalyChallenge(bool isAvailable, bool active) {
    if (auto* button = _parts.dailyChallengeButton.Get())
        button->GetGameObject().SetActive(isAvailable && !active);
    if (auto* button = _parts.homeButton.Get())
        button->GetGameObject().SetActive(active);
}

// Free spins take precedence over the others. With 1 free and 3 available only the free badge
// shows; with 0 and 3 the numbered badge shows 3; with 0 and 0 both are hidden and the icon takes
// the disabled colour. An inactive wheel returns early, leaving the stored reset time untouched.
void GameScene::SetFortuneWheelStatus(bool active, std::int32_t freeSpinCount, std::int32_t availableSpinCount,
                                      std::chrono::sys_seconds nextReset) {
    if (auto* button = _parts.fortuneWheelButton.Get())
        button->GetGameObject().SetActive(active);
    if (!active)
        return;
    if (auto* icon = _parts.fortuneWheelIcon.Get())
        icon->SetColor(freeSpinCount <= 0 && availableSpinCount <= 0 ? _parts.fortuneWheelDisabledColor
                                                                     : Platform::Color::White());
    _fortuneWheelNextReset = nextReset;
    if (auto* free = _parts.fortuneWheelFreeIndicator.Get())
        free->SetActive(freeSpinCount > 0);
    if (auto* available = _parts.fortuneWheelAvailableIndicator.Get()) {
        available->SetNumber(availableSpinCount);
        available->GetGameObject().SetActive(availableSpinCount > 0 && freeSpinCount == 0);
    }
    // The flag keeps a second countdown from starting beside a running one. A later call needs no
    // restart either, because the running countdown reads _fortuneWheelNextReset on every tick and
    // picks up the new time.
    if (LocalClock::IsBefore(nextReset) && !_hasFortuneWheelCountdown)
        StartFortuneWheelCountdown();
}

// Null hides both indicators, and so does an uncompleted result with progress 0. Completion wins
// over progress, so the two are never on together.
void GameScene::SetCurrentDayDailyChallengeResult(const DailyChallengeResult* result) {
    if (auto* inProgress = _parts.dailyChallengeInProgressIndicator.Get())
        inProgress->SetActive(result && !result->IsCompleted() && result->Progress() > 0);
    if (auto* complete = _parts.dailyChallengeCompleteIndicator.Get())
        complete->SetActive(result && result->IsCompleted());
}

// Only the shared reference changes here; this method does not rebuild the bottles already on the
// board.
void GameScene::SetBottlesStyle(const std::string& styleId) {
    if (auto references = GamesResourcesReferences::GetInstance())
        references->SetCustomBottleViewReference(styleId);
}

void GameScene::SetBackground(const std::string& backgroundId) {
    if (auto* background = _parts.background.Get())
        background->SetBackgroundId(backgroundId);
}

void GameScene::PourWater(const PourWaterResult& pourWaterResult) {
    if (auto* board = _parts.board.Get())
        board->PourWater(pourWaterResult);
}

void GameScene::StartLevel(const Level& level, bool showInterAd, bool showBannerAd) {
    if (auto* header = _parts.header.Get()) {
        // The level with index 0 is played without the header. Titles count from one, so index 0
        // reads "Level 1" and index 14 reads "Level 15"; the cast widens the index before the
        // addition, which keeps the largest 32-bit value from overflowing.
        const bool visible = level.Index() != 0;
        header->SetVisible(visible, visible);
    }
    SetBottles(level.Bottles());
    SetTitle("Level " + std::to_string(static_cast<std::int64_t>(level.Index()) + 1));
    if (showInterAd)
        ShowInterstitial(AdPlacement::InterstitialAd::LevelStart, {});
    if (showBannerAd)
        ShowBannerAd();
}

void GameScene::RestartLevel(const std::vector<Bottle>& bottles, std::int32_t undoHints, bool, bool showInterAd) {
    // A restart during an earlier restart stops that script first, so two scripts never fade the
    // same canvas and set bottles at once. The ad does not wait for the fade.
    _levelRestartScript.Stop();
    _levelRestartScript = StartScript(LevelRestartScript(bottles, undoHints));
    if (showInterAd)
        ShowInterstitial(AdPlacement::InterstitialAd::LevelRestart, {});
}

// Runs two scripts side by side: one leads through the ad and dialog to the next level, while the
// other keeps confetti going behind it. Both are stopped first so a repeated call can't double
// them.
void GameScene::CompleteLevel(const LevelResult& levelResult, bool showInterAd) {
    _levelCompleteScript.Stop();
    _levelCompleteConfetti.Stop();
    _levelCompleteScript = StartScript(LevelCompleteScript(levelResult, CompletionDelay, showInterAd));
    _levelCompleteConfetti = StartScript(LevelCompleteConfetti(levelResult, CompletionDelay));
}

void GameScene::SetFingerPointerEnabled(bool enabled) {
    if (auto* pointer = _parts.fingerPointer.Get()) {
        // Switching off before on gives a pointer that is already active a fresh activation;
        // SetHintEnabled does the same for the hint text.
        pointer->GetGameObject().SetActive(false);
        pointer->GetGameObject().SetActive(enabled);
    }
}

// An id the board doesn't know leaves the previous target in place.
void GameScene::SetFingerPointerBottle(std::int32_t bottleId) {
    auto* pointer = _parts.fingerPointer.Get();
    auto* board = _parts.board.Get();
    if (!pointer || !board)
        return;
    if (auto view = board->FindBottleView(bottleId))
        pointer->SetTarget(&view->ContentTransform());
}

void GameScene::SetHintEnabled(bool enabled) {
    if (auto* hint = _parts.tutorialHint.Get()) {
        hint->GetGameObject().SetActive(false);
        hint->GetGameObject().SetActive(enabled);
    }
}

void GameScene::SetHint(const std::string& hint) {
    if (auto* text = _parts.tutorialHint.Get())
        text->SetText(hint);
}

// --- timed scripts ---

Platform::Routines::RoutineHandle GameScene::StartScript(Routine routine) {
    if (auto* host = _parts.scripts.Get())
        return host->StartRoutine(std::move(routine));
    return {};
}

// Starts from the current alpha, so a fade that follows an interrupted one goes on from there
// without a jump. Fading out from 0.4, an eased progress of 0.5 gives 0.4 + (0 - 0.4) * 0.5 = 0.2.
// Touches are switched at the start, so the canvas ignores them during the whole fade-out.
Routine GameScene::FadeCanvas(bool fadeIn) {
    auto* canvas = _parts.uiCanvas.Get();
    auto* host = _parts.scripts.Get();
    if (!canvas || !host)
        co_return;
    // The step function holds the reference and resolves it each time, as the canvas may be gone
    // before the fade ends.
    Platform::ObjectRef<Platform::UI::CanvasGroup> group = _parts.uiCanvas;
    const float from = canvas->Alpha();
    const float to = fadeIn ? 1.0f : 0.0f;
    canvas->SetInteractable(fadeIn);
    auto fade = host->ContinuesEnumerator(CanvasFadeDuration, 0, [group, from, to](float progress) {
        const float eased = MiscExtentions::InterpolateAccelerateDeccelerate(std::clamp(progress, 0.0f, 1.0f));
        if (auto* g = group.Get())
            g->SetAlpha(from + (to - from) * eased);
    });
    co_yield std::move(fade);
}

// Takes the bottles by value because the coroutine outlives the call that started it; a reference
// to RestartLevel's argument could dangle after the first wait. The new bottles are set between
// the two fades, while the canvas is invisible.
Routine GameScene::LevelRestartScript(std::vector<Bottle> bottles, std::int32_t undoHints) {
    auto fadeOut = FadeCanvas(false);
    co_yield std::move(fadeOut);
    SetBottles(bottles);
    if (auto* remaining = _parts.remainingUndoHints.Get())
        remaining->SetText(std::to_string(undoHints));
    auto fadeIn = FadeCanvas(true);
    co_yield std::move(fadeIn);
}

// Order matters: effects and pour, banner closed, optional interstitial, dialog, fade-out, then
// OnLevelComplete. The level result is a copy for the same reason as in LevelRestartScript.
Routine GameScene::LevelCompleteScript(LevelResult levelResult, float delay, bool showInterAd) {
    auto app = App();
    if (app) {
        if (auto vibration = app->GetVibrationService())
            vibration->PlaySuccessVibration();
        if (auto audio = app->GetAudioService())
            audio->PlayWinSound();
    }
    for (auto& effect : _parts.confettiOnLevelCompleteEx)
        if (auto* e = effect.Get())
            e->Play();
    auto* board = _parts.board.Get();
    if (board) {
        board->InvalidateBottlesWaters(levelResult.Bottles());
        board->ForceBottlesWaving();
    }
    // The last pour may still be playing when the level counts as complete. The board is looked up
    // on every check, so a board that has gone ends the wait.
    Platform::Routines::WaitWhile pouring{[this] {
        auto* b = _parts.board.Get();
        return b && b->IsPlayingPourWaterAnimation();
    }};
    co_yield std::move(pouring);
    // The delay is split around the ad: with a delay of 1, half a second passes before the banner
    // closes and the interstitial may start, and another half before the dialog opens.
    co_yield Platform::Routines::WaitForSeconds{delay * 0.5};

    if (app)
        app->GetAdsGateway()->CloseBanner();
    // A level that offers a chest shows no interstitial, even when the presenter asked for one.
    if (showInterAd && !levelResult.IsChestAvailable() && app) {
        const std::vector<CustomAdEvent> events = {
            CustomAdEvent(GameAnalyticsEvents::Ua::ShowInterstitialOnLevelComplete,
                          GameAnalyticsEvents::Ua::CloseInterstitialOnLevelComplete, true)};
        ShowInterstitial(AdPlacement::InterstitialAd::LevelComplete,
                         GameAnalyticsEvents::Ua::AddCumulativeAdEvents(*app->GetGameAnalyticsService(), events,
                                                                        LoggedInterstitialsOnLevelComplete));
    }
    co_yield Platform::Routines::WaitForSeconds{delay * 0.5};

    if (auto* header = _parts.header.Get())
        header->SetVisible(false, true);
    // OpenScene's result becomes the wait flag, so false skips the wait and the script moves
    // straight on to the next level. When it is true, OnDialogResult has to clear it, or the
    // script stays here.
    _isWaitingForDialogResult = levelResult.IsChestAvailable() ? ChestClaimDialogScene::OpenScene(this, levelResult)
                                                               : LevelCompleteDialogScene::OpenScene(this, levelResult);
    Platform::Routines::WaitWhile waiting{[this] { return _isWaitingForDialogResult; }};
    co_yield std::move(waiting);

    _levelCompleteConfetti.Stop();
    auto fadeOut = FadeCanvas(false);
    co_yield std::move(fadeOut);
    // Called between the fades, so whatever the presenter changes on the view in this call happens
    // while the canvas is faded out.
    if (_gamePresenter)
        _gamePresenter->OnLevelComplete();
    auto fadeIn = FadeCanvas(true);
    co_yield std::move(fadeIn);
}

// Waits for the pour like LevelCompleteScript, then 0.3 seconds longer than that script's full
// delay, so the bursts begin shortly after the dialog is opened. They end when the time budget
// runs out, the scene dies or is disabled, or LevelCompleteScript stops them after the dialog.
Routine GameScene::LevelCompleteConfetti(LevelResult levelResult, float delay) {
    Platform::Routines::WaitWhile pouring{[this] {
        auto* b = _parts.board.Get();
        return b && b->IsPlayingPourWaterAnimation();
    }};
    co_yield std::move(pouring);
    co_yield Platform::Routines::WaitForSeconds{delay + 0.3};
    // A budget of seconds that each pause uses up. With 10 seconds and pauses of 0.5 to 1.5, that
    // makes roughly 7 to 20 bursts; a chest or gift doubles the budget.
    float remaining = levelResult.IsChestAvailable() || levelResult.IsGiftAvailable() ? 20.0f : 10.0f;
    std::vector<Platform::UI::ParticleEmitter*> effects;
    while (IsAlive() && IsActiveAndEnabled() && remaining > 0) {
        // Rebuilt each round so emitters that have gone are not picked. The upper bound passed to
        // Range is the size, which relies on the integer form excluding it: 3 emitters must give
        // 0, 1 or 2.
        effects.clear();
        for (auto& effect : _parts.confettiOnLevelComplete)
            if (auto* e = effect.Get())
                effects.push_back(e);
        if (!effects.empty())
            effects[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<std::int32_t>(effects.size())))]
                ->Play();
        const float pause = Platform::Random::Range(0.5f, 1.5f);
        co_yield Platform::Routines::WaitForSeconds{pause};
        remaining -= pause;
    }
}

void GameScene::StartFortuneWheelCountdown() {
    _hasFortuneWheelCountdown = true;
    _fortuneWheelCountdown = StartScript(FortuneWheelCountdown());
}

Routine GameScene::FortuneWheelCountdown() {
    for (;;) {
        // Checks once a second in real time, so it keeps counting while OnSceneFocus holds the
        // time scale at 0.
        co_yield Platform::Routines::WaitForSecondsRealtime{1.0};
        if (!GetGameObject().ActiveInHierarchy())
            co_return;
        if (!LocalClock::IsBefore(_fortuneWheelNextReset)) {
            // Cleared before the presenter is told, because OnFreeSpinTimeOut refreshes the wheel
            // and a resulting SetFortuneWheelStatus call must be able to start the next countdown.
            _hasFortuneWheelCountdown = false;
            if (_gamePresenter)
                _gamePresenter->OnFreeSpinTimeOut();
            co_return;
        }
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
