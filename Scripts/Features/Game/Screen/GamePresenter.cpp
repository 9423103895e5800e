/*
 * Connects the game screen's view with the game model, the player data and the services: view
 * events change the model, and the presenter then sends the new state back to the view. Store
 * events refresh the view while one is attached. The view pointer may be null, so calls to it are
 * guarded, while model and analytics work goes on without it. Work that finishes later holds a
 * weak reference to _self and checks it before touching the presenter.
 */
#include "Scripts/Features/Game/Screen/GamePresenter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Scripts/Logging/KVLog.h"
#include "Platform/Async/SwitchToMainThread.h"
#include "Platform/Core/Exceptions.h"
#include "Scripts/App/Ads/IAdsGateway.h"
#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/App/IAppInitializationModel.h"
#include "Scripts/App/Notifications/LocalNotificationsService.h"
#include "Scripts/Features/Game/DailyChallenges/DailyChallengeDates.h"
#include "Scripts/Features/Game/DailyChallenges/GameViewModel.h"
#include "Scripts/Features/Game/DailyChallenges/IDailyChallengesRepository.h"
#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"
#include "Scripts/Features/Game/FortuneWheel/IFortuneWheelModel.h"

namespace Korvashane::Tessaline::Features::Game {

using Engine::Flow::LoadingMode;
using Engine::Logging::KVLog;

namespace {

std::string DailyChallengeTitle(std::chrono::sys_seconds day) {
    const auto fields = DailyChallengeDates::Fields(day);
    const auto month = static_cast<unsigned>(fields.month());
    return "Daily Challenge: " + std::to_string(static_cast<unsigned>(fields.day())) + " " +
           DailyChallengeDates::MonthName(month);
}

// An empty bottle counts as solved, and a full one does when its water has a single color. A
// partly filled bottle does not, even with one color.
bool IsSolvedBottle(const Bottle& bottle) {
    if (bottle.IsEmpty())
        return true;
    if (!bottle.IsFull())
        return false;
    const auto color = bottle.Content().front().ColorId();
    return std::all_of(bottle.Content().begin(), bottle.Content().end(),
                       [color](const Water& w) { return w.ColorId() == color; });
}

// Refuses to step past the largest 32-bit value, where the addition would overflow. The text in
// what opens the error message.
std::int32_t PlusOne(std::int32_t value, const char* what) {
    if (value == std::numeric_limits<std::int32_t>::max())
        throw Platform::ArgumentOutOfRangeException(std::string(what) + " cannot grow any further");
    return value + 1;
}

}  // namespace

// _self is a shared cell holding this pointer. Coroutines and dialog callbacks keep weak
// references to it, which expire when the presenter is destroyed.
GamePresenter::GamePresenter(std::shared_ptr<App::Ads::IAdsGateway> adsGateway,
                             std::shared_ptr<IUserDataGateway> userDataGateway,
                             std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                             std::shared_ptr<App::IAppInitializationModel> appInitializationModel,
                             std::shared_ptr<IGameModel> gameModel,
                             std::shared_ptr<IDailyChallengesRepository> dailyChallengesRepository,
                             std::shared_ptr<IFortuneWheelModel> fortuneWheelModel)
    : _gameModel(std::move(gameModel)),
      _adsGateway(std::move(adsGateway)),
      _userDataGateway(std::move(userDataGateway)),
      _fortuneWheelModel(std::move(fortuneWheelModel)),
      _gameAnalyticsService(std::move(gameAnalyticsService)),
      _appInitializationModel(std::move(appInitializationModel)),
      _dailyChallengesRepository(std::move(dailyChallengesRepository)),
      _self(std::make_shared<GamePresenter*>(this)) {}

GamePresenter::~GamePresenter() {
    // The registered handlers capture this, so they must leave the static channel before the
    // presenter goes.
    Unsubscribe();
    _self.reset();
}

// --- attach and detach ---

void GamePresenter::AttachView(IGameView* gameView) {
    // The view is not owned here, so it must be detached before it is destroyed.
    _view = gameView;
    _tutorialHandler.SetView(gameView);
    // Dropping the earlier handlers first keeps a second attach from registering them twice.
    Unsubscribe();
    Subscribe();
}

void GamePresenter::DetachView() {
    _view = nullptr;
    _tutorialHandler.SetView(nullptr);
    Unsubscribe();
}

void GamePresenter::Subscribe() {
    // The handlers are stored in members so that Unsubscribe can hand the same ones to Remove.
    _onBottleStyleChanged = [this](const std::string& id) {
        if (!_view)
            return;
        _view->SetBottlesStyle(id);
        // The bottles are sent again after the style, so the board is set up under the new one.
        _view->SetBottles(_gameModel->GetBottles());
    };
    _onBackgroundChanged = [this](const std::string& id) {
        if (_view)
            _view->SetBackground(id);
    };
    _onBalanceChanged = [this](const std::int32_t& balance) {
        if (_view)
            _view->SetBalance(balance);
    };
    _onHintsChanged = [this] { UpdateHints(); };
    _onFortuneWheelChanged = [this] { UpdateFortuneWheel(); };
    using Channel = IUserDataGateway::EventsChannel;
    Channel::OnActiveBottleStyleIdChanged().Add(_onBottleStyleChanged);
    Channel::OnActiveBackgroundStyleIdChanged().Add(_onBackgroundChanged);
    Channel::OnBalanceChanged().Add(_onBalanceChanged);
    Channel::OnHintsChanged().Add(_onHintsChanged);
    Channel::OnFortuneWheelChanged().Add(_onFortuneWheelChanged);
}

void GamePresenter::Unsubscribe() {
    using Channel = IUserDataGateway::EventsChannel;
    Channel::OnActiveBottleStyleIdChanged().Remove(_onBottleStyleChanged);
    Channel::OnActiveBackgroundStyleIdChanged().Remove(_onBackgroundChanged);
    Channel::OnBalanceChanged().Remove(_onBalanceChanged);
    Channel::OnHintsChanged().Remove(_onHintsChanged);
    Channel::OnFortuneWheelChanged().Remove(_onFortuneWheelChanged);
    // The members are cleared only after the removals above, which still need them.
    _onBottleStyleChanged = nullptr;
    _onBackgroundChanged = nullptr;
    _onBalanceChanged = nullptr;
    _onHintsChanged = nullptr;
    _onFortuneWheelChanged = nullptr;
}

// --- start ---

void GamePresenter::OnCreateView() {
    // The flag is shared with the coroutine, which can therefore still set it after the presenter
    // is gone.
    _startUpFinished = std::make_shared<bool>(false);
    RunStartUp(_startUpFinished).Forget();
    _gameAnalyticsService->TrackRetention();
    // The game has to start before StartLevel below, which reads the current level from the model.
    _gameModel->StartGame();
    if (_view) {
        _view->SetBottlesStyle(_userDataGateway->ActiveBottleStyleId());
        _view->SetBackground(_userDataGateway->ActiveBackgroundStyleId());
    }
    StartLevel(true, false, true);
    UpdateFortuneWheel();
    UpdateDailyChallengeStatus();
}

Platform::Async::Task<> GamePresenter::RunStartUp(std::shared_ptr<bool> finished) {
    // Members may be used after an await only once this reference is known to be live, as the
    // presenter can be destroyed while the task is suspended.
    std::weak_ptr<GamePresenter*> alive = _self;
    try {
        co_await _appInitializationModel->Initialize();
        // The view is used after this point, so the task returns to the main thread first.
        co_await Platform::Async::SwitchToMainThread();
        *finished = true;
        if (alive.expired())
            co_return;
        if (LevelIndex() >= 2 && _view)
            _view->ShowBannerAd();
    } catch (const std::exception& error) {
        *finished = true;
        // The task is started with Forget, so no caller waits for its errors. They are logged
        // here, and the finished flag is set on this path as well.
        KVLog::LogError(error);
    }
}

void GamePresenter::StartLevel(bool appJustStarted, bool showInterAd, bool showBannerAd) {
    const auto level = _gameModel->GetLevel();
    const auto index = level.Index();
    _gameAnalyticsService->TrackLevelStart(index);
    // Decided before the view starts the level, because a due review holds back the interstitial
    // ad. The review itself opens last, once the level is set up.
    const bool review = IsStoreReviewDue(appJustStarted);
    UpdateHints();
    UpdateFortuneWheel();
    if (_view) {
        _view->SetBalance(_userDataGateway->Balance());
        _view->StartLevel(level, showInterAd && index > MinLevelIndexToWatchInterAd && !review,
                          showBannerAd && index > MinLevelIndexToWatchBannerAd);
    }
    _tutorialHandler.OnSetCurrentLevel(level);
    if (index > NotificationInitializationLevel)
        ScheduleReminders();
    if (review && _view)
        _view->OpenStoreReview();
}

// The review rule: never after the app was rated, at once when the app has just started in a later
// session, and otherwise by level index.
bool GamePresenter::IsStoreReviewDue(bool appJustStarted) {
    if (_userDataGateway->IsUserRatedApp())
        return false;
    const bool first = _gameAnalyticsService->IsFirstSession();
    if (!first && appJustStarted)
        return true;
    const std::int64_t index = LevelIndex();
    // In the first session the review is due at levels 20, 40, 60 and so on. Level 0 is excluded,
    // though it also divides by 20.
    if (first)
        return index >= 1 && index % 20 == 0;
    const std::int64_t asked = _userDataGateway->LastCompletedLevelIndexOnStoreReview();
    // Zero means no level is on record, so nothing is due. After a record at level 30 the first
    // due level is 30 + StoreReviewLevelsInterval + 1. The 64-bit values keep the sum from
    // overflowing.
    return asked > 0 && asked + StoreReviewLevelsInterval < index;
}

void GamePresenter::ScheduleReminders() {
    auto service = App::Notifications::LocalNotificationsService::Instance();
    // StartLevel comes here for each level past the threshold, but a service that reports itself
    // initialized is left alone.
    if (!service || service->Initiailzed())
        return;
    service->Initialize();
    // Clearing has to come before scheduling, or it would remove the reminders just added.
    service->ClearAll();
    service->ScheduleLocalNotifications(_adsGateway->IsTestModeEnabled());
}

// --- indicators ---

void GamePresenter::UpdateHints() {
    if (!_view)
        return;
    _view->SetUndoHintsCount(_gameModel->GetUndoHintsCount());
    _view->SetLightbulbFreeHintsCount(_userDataGateway->FreeLightbulbHintsCount());
    _view->SetUndoHintsDefaultCount(_gameModel->GetUndoRestoreHintsCount());
    const auto index = LevelIndex();
    // The daily challenge entry turns active from level index 10.
    _view->SetActiveDalyChallenge(index > 9, _isDailyChallenge);
    // Below this level the add-bottle counts are not sent, except in a daily challenge, which
    // offers them at any level.
    if (index < MinLevelIndexToAddBottleHint && !_isDailyChallenge)
        return;
    _view->SetAddBottleHintsCount(_gameModel->GetAddBottleHintsCount(), _gameModel->GetMaxAddBottleHintsCount());
    _view->SetAddBottleFreeHintsCount(_gameModel->GetFreeAddBottleHintsCount());
}

void GamePresenter::UpdateFortuneWheel() {
    if (!_fortuneWheelModel)
        return;
    // The model is updated before its counts are read, and also when no view is attached.
    _fortuneWheelModel->Update();
    const bool active = LevelIndex() >= FortuneWheelActiveLevelIndex || _isDailyChallenge;
    if (_view)
        _view->SetFortuneWheelStatus(active, _fortuneWheelModel->GetFortuneWheelFreeSpinCount(),
                                     _fortuneWheelModel->GetFortuneWheelAvailableSpinCount(),
                                     _fortuneWheelModel->GetNextFortuneWheelSpinCountUpdate());
}

void GamePresenter::UpdateDailyChallengeStatus() {
    if (_dailyChallengesRepository)
        RunUpdateDailyChallengeStatus().Forget();
}

Platform::Async::Task<> GamePresenter::RunUpdateDailyChallengeStatus() {
    std::weak_ptr<GamePresenter*> alive = _self;
    // Local copies of the pointers keep both services alive through the awaits, even if the
    // presenter is destroyed meanwhile.
    auto repository = _dailyChallengesRepository;
    auto startUp = _appInitializationModel;
    // Taken once, so the local and the remote read ask for the same day even if midnight passes in
    // between.
    const auto today = DailyChallengeDates::LocalNow();
    // A day not played yet answers "not found": that is no result, not a failure.
    auto read = [&](LoadingMode mode) -> Platform::Async::Task<std::optional<DailyChallengeResult>> {
        try {
            co_return co_await repository->GetDailyChallengeResult(today, mode);
        } catch (const Platform::KeyNotFoundException&) {
            co_return std::nullopt;
        }
    };
    auto result = co_await read(LoadingMode::Local);
    // The cloud is asked once the start-up has brought it up and signed in; until then the
    // device's answer is the one shown. A sign-in that outlasted the start-up's wait is still
    // waited for: when it ends signed in, the cloud's answer follows.
    if (!co_await startUp->BackendReady()) {
        if (alive.expired() || !_view)
            co_return;
        // The pointer refers to a local of this coroutine, so the view must take what it needs
        // during the call. Null stands for no result.
        _view->SetCurrentDayDailyChallengeResult(result ? &*result : nullptr);
        // The wait comes first in the condition, so the presenter is checked after it resumes and
        // not before.
        if (!co_await startUp->SignInEnded() || alive.expired())
            co_return;
    }
    result = co_await read(LoadingMode::Remote);
    if (alive.expired() || !_view)
        co_return;
    _view->SetCurrentDayDailyChallengeResult(result ? &*result : nullptr);
}

// --- taps ---

BottleViewState GamePresenter::StateOf(std::int32_t bottleId) const {
    for (const auto& [id, state] : _bottleState)
        if (id == bottleId)
            return state;
    // A bottle the view has not reported on yet counts as None.
    return BottleViewState::None;
}

// With no bottle selected, a tap selects one. With one selected, the tap tries to pour into the
// tapped bottle, and a refused pour moves the selection there instead. Tapping the selected bottle
// again clears it. Selection is known only from the states the view reports through
// OnBottleViewStateChanged.
void GamePresenter::OnBottleClick(std::int32_t clickedBottleId) {
    if (!_tutorialHandler.IsBottleCanBeSelected(clickedBottleId)) {
        KVLog::LogMessage("Bottle selection locked by tutorial handler!");
        return;
    }
    std::optional<std::int32_t> selected;
    for (const auto& [id, state] : _bottleState) {
        if (state == BottleViewState::Selected) {
            selected = id;
            break;
        }
    }
    const auto clickedState = StateOf(clickedBottleId);
    if (selected) {
        // A bottle that is pouring out cannot be a target, but one that is being poured into still
        // can.
        if (*selected != clickedBottleId && clickedState != BottleViewState::PouringOut) {
            if (auto result = _gameModel->PourWater(*selected, clickedBottleId)) {
                if (_view)
                    _view->PourWater(*result);
                // An ordinary pour ends here. What follows runs only when the pour finished the
                // level and carries its result.
                if (!result->IsLevelComplete() || !result->LevelResult())
                    return;
                const auto& levelResult = *result->LevelResult();
                const bool review = IsStoreReviewDue(false);
                const auto index = levelResult.Level().Index();
                _gameAnalyticsService->TrackLevelComplete(index);
                // A due store review takes precedence over the interstitial ad. A daily challenge
                // allows the ad at any level index.
                const bool showInterAd = !review && (index >= MinLevelIndexToWatchInterAd || _isDailyChallenge);
                if (_view)
                    _view->CompleteLevel(levelResult, showInterAd);
                return;
            }
        }
        // Reached when the same bottle was tapped, the target was pouring out, or the model
        // refused the pour.
        if (_view)
            _view->SetBottleSelected(*selected, false);
    }
    // The last test keeps a second tap on the selected bottle from selecting it again right after
    // it was cleared.
    if (_gameModel->IsBottleEmpty(clickedBottleId) || BottleViewStateExtentions::IsPouring(clickedState) ||
        (selected && *selected == clickedBottleId))
        return;
    if (_view)
        _view->SetBottleSelected(clickedBottleId, true);
}

void GamePresenter::OnBottleViewStateChanged(std::int32_t bottleId, BottleViewState state) {
    // Each bottle id keeps one entry, which is updated in place and added on the first report.
    auto it = std::find_if(_bottleState.begin(), _bottleState.end(), [bottleId](const auto& e) { return e.first == bottleId; });
    if (it == _bottleState.end())
        _bottleState.emplace_back(bottleId, state);
    else
        it->second = state;
    _tutorialHandler.OnBottleViewStateChanged(bottleId, state);
}

// --- hints ---

void GamePresenter::OnUndoButtonClick() {
    // The ad is offered only while the level is unfinished. In other cases the model decides in
    // Undo whether a step can be taken back.
    if (_gameModel->GetUndoHintsCount() == 0 && !_gameModel->IsLevelCompleted()) {
        if (_view)
            _view->ShowAdForUndoHints();
        return;
    }
    if (!_gameModel->Undo())
        return;
    _gameAnalyticsService->TrackUndoHintUse(LevelIndex());
    // The undo has changed the hint count, so the indicators are refreshed along with the bottles.
    UpdateHints();
    if (_view)
        _view->SetBottles(_gameModel->GetBottles());
}

void GamePresenter::OnAdResultForUndoHints(bool success) {
    if (success) {
        // A watched ad refills the undo count but does not undo a step, so the player has to tap
        // again.
        _gameModel->RestoreUndoHintCount();
        UpdateHints();
    } else if (_view) {
        _view->OpenMessageDialog(MessageViewModel::AdFail());
    }
}

void GamePresenter::OnLightbulbButtonClick() {
    if (_gameModel->IsLevelCompleted())
        return;
    const auto free = _userDataGateway->FreeLightbulbHintsCount();
    if (free <= 0) {
        if (_view)
            _view->ShowAdForLightbulbHint();
        return;
    }
    auto hint = _gameModel->GetLightbulbHint();
    // A free hint is spent only when the model found one. The view is called either way and
    // receives the empty result too.
    if (hint)
        _userDataGateway->SetFreeLightbulbHintsCount(free - 1);
    UpdateHints();
    if (_view)
        _view->OpenLightbulbHint(hint);
}

void GamePresenter::OnAdResultForLightbulbHint(bool success) {
    if (success) {
        // The ad pays with one more free hint, which the next tap on the button can spend.
        _userDataGateway->SetFreeLightbulbHintsCount(
            PlusOne(_userDataGateway->FreeLightbulbHintsCount(), "The free lightbulb hints"));
        UpdateHints();
    } else if (_view) {
        _view->OpenMessageDialog(MessageViewModel::AdFail());
    }
}

void GamePresenter::OnAddBottleButtonClick() {
#if defined(TESSALINE_DEVELOPMENT) && TESSALINE_DEVELOPMENT
    if (_adsGateway->IsTestModeEnabled() && _userDataGateway->Balance() > DeveloperBalanceThreshold) {
        OnSkipLevelButtonClick();
        return;
    }
#endif
    // A free bottle is used first. If the model refuses it, control falls through to the ad offer
    // below.
    if (_gameModel->GetFreeAddBottleHintsCount() > 0 && _gameModel->AddBottle(true)) {
        UpdateHints();
        if (_view)
            _view->SetBottles(_gameModel->GetBottles());
        return;
    }
    if (_gameModel->GetAddBottleHintsCount() > 0 && !_gameModel->IsLevelCompleted() && _view)
        _view->ShowAdForAddBottleHint();
}

void GamePresenter::OnAdResultForAddBottleHint(bool success) {
    // AddBottle runs only after a successful ad, since the && stops at a failed one. The false
    // marks the bottle as not a free one.
    if (success && _gameModel->AddBottle(false)) {
        _gameAnalyticsService->TrackAddBottleHintUse(LevelIndex());
        UpdateHints();
        if (_view)
            _view->SetBottles(_gameModel->GetBottles());
        return;
    }
    if (_view)
        _view->OpenMessageDialog(MessageViewModel::AdFail());
}

// --- levels ---

void GamePresenter::OnRestartLevelButtonClick() {
    // When the model refuses the restart, nothing is tracked and the view stays as it is.
    if (!_gameModel->RestartLevel())
        return;
    const auto index = LevelIndex();
    _gameAnalyticsService->TrackLevelRestart(index);
    if (_view)
        _view->RestartLevel(_gameModel->GetBottles(), _gameModel->GetUndoHintsCount(),
                            _gameModel->GetAddBottleHintsCount() > 0,
                            index >= MinLevelIndexToWatchInterAd || _isDailyChallenge);
    UpdateHints();
}

void GamePresenter::OnSkipLevelButtonClick() {
    // A skipped level is tracked as completed and asks for the interstitial ad whatever its index.
    const auto levelResult = _gameModel->SkipLevel();
    _gameAnalyticsService->TrackLevelComplete(levelResult.Level().Index());
    if (_view)
        _view->CompleteLevel(levelResult, true);
}

void GamePresenter::OnLevelComplete() {
    if (_isDailyChallenge) {
        // Cleared before the next level starts, because StartLevel refreshes indicators that
        // depend on this flag.
        _isDailyChallenge = false;
        if (_view)
            _view->OpenDailyChallengeDialog(nullptr);
        UpdateDailyChallengeStatus();
    }
    // When the model has no next level to start, the screen stays on the current one.
    if (_gameModel->StartNextLevel(false))
        StartLevel(false, true, true);
}

void GamePresenter::OnHomeButtonClick() {
    _isDailyChallenge = false;
    if (!_view)
        return;
    std::weak_ptr<GamePresenter*> alive = _self;
    // The dialog may call back after the presenter is gone, so the callback holds the weak
    // reference instead of this.
    _view->OpenDailyChallengeDialog([alive] {
        auto self = alive.lock();
        if (!self)
            return;
        auto* presenter = *self;
        presenter->UpdateDailyChallengeStatus();
        if (presenter->_gameModel->StartNextLevel(true))
            presenter->StartLevel(false, false, true);
    });
}

void GamePresenter::OnHandleArgs(const std::shared_ptr<GameViewModel>& viewModel) {
    // Set before either branch, since the hint and wheel updates below read it. A null view model
    // means ordinary play.
    _isDailyChallenge = viewModel && viewModel->DailyChallengeProperties.has_value();
    if (!_isDailyChallenge) {
        _gameModel->LoadLastLevel();
        StartLevel(false, false, false);
    } else {
        const auto& properties = *viewModel->DailyChallengeProperties;
        const auto& dayLevel = properties.Level();
        auto state = viewModel->SavePoint.IsNone() ? _gameModel->CreateNewGameState(dayLevel, dayLevel.Bottles())
                                                   : viewModel->SavePoint;
        // A day already solved is played again from its first layout.
        if (std::all_of(state.Bottles().begin(), state.Bottles().end(), IsSolvedBottle))
            state = _gameModel->CreateNewGameState(dayLevel, dayLevel.Bottles());
        // The model must take the state first, because the hints, the level index and the bottles
        // sent to the view are read back from it.
        _gameModel->LoadGameState(state, properties);
        UpdateHints();
        if (_view) {
            // The board shows what the model took, which is not the save when it refused it.
            _view->StartLevel(Level(LevelIndex(), _gameModel->GetBottles()), false, true);
            _view->SetTitle(DailyChallengeTitle(properties.Day()));
            _view->SetHintEnabled(false);
        }
    }
    UpdateDailyChallengeStatus();
}

// --- buttons that open something ---

void GamePresenter::OnSettingsButtonClick() {
    if (_view)
        _view->OpenSettings();
}

void GamePresenter::OnShopButtonClick() {
    if (_view)
        _view->OpenShop();
}

void GamePresenter::OnFortuneWheelClick() {
    if (_view)
        _view->OpenFortuneWheel();
}

void GamePresenter::OnDailyChallengeButtonClick() {
    // No callback is passed here, unlike in OnHomeButtonClick, where the callback starts the next
    // level.
    if (_view)
        _view->OpenDailyChallengeDialog(nullptr);
}

// Read from the model on each call rather than cached, so it stays right after a level change or a
// loaded state.
std::int32_t GamePresenter::LevelIndex() { return _gameModel->GetLevel().Index(); }

}  // namespace Korvashane::Tessaline::Features::Game
