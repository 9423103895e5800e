#pragma once
// The logic of the game screen: taps become calls on the puzzle model and the player data
// store, and every level-dependent rule of the screen is decided here (ads, banner, controls,
// store review, reminders, hint counts, daily-challenge days). Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Scripts/Flow/Receiver.h"
#include "Platform/Async/Task.h"
#include "Scripts/Features/Game/Model/IGameModel.h"
#include "Scripts/Features/Game/Screen/IGamePresenter.h"
#include "Scripts/Features/Game/Screen/TutorialHandler.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::App {
class IAppInitializationModel;
}
namespace Korvashane::Tessaline::App::Ads {
class IAdsGateway;
}
namespace Korvashane::Tessaline::App::Analytics {
class IGameAnalyticsService;
}

namespace Korvashane::Tessaline::Features::Game {

class IDailyChallengesRepository;
class IFortuneWheelModel;

class GamePresenter : public IGamePresenter {
public:
    static constexpr std::int32_t FortuneWheelActiveLevelIndex = 7;
    static constexpr std::int32_t StoreReviewLevelsInterval = 15;
    static constexpr std::int32_t MinLevelIndexToWatchInterAd = 4;
    static constexpr std::int32_t MinLevelIndexToWatchBannerAd = 1;
    static constexpr std::int32_t MinLevelIndexToAddBottleHint = 3;
    static constexpr std::int32_t NotificationInitializationLevel = 0;
    // The add-bottle developer shortcut needs test mode and more coins than a player earns.
    static constexpr std::int32_t DeveloperBalanceThreshold = 1'000'000;

    GamePresenter(std::shared_ptr<App::Ads::IAdsGateway> adsGateway,
                  std::shared_ptr<IUserDataGateway> userDataGateway,
                  std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                  std::shared_ptr<App::IAppInitializationModel> appInitializationModel,
                  std::shared_ptr<IGameModel> gameModel,
                  std::shared_ptr<IDailyChallengesRepository> dailyChallengesRepository,
                  std::shared_ptr<IFortuneWheelModel> fortuneWheelModel);
    ~GamePresenter() override;
    GamePresenter(const GamePresenter&) = delete;
    GamePresenter& operator=(const GamePresenter&) = delete;

    void AttachView(IGameView* gameView) override;
    void DetachView() override;
    void OnCreateView() override;
    void OnHandleArgs(const std::shared_ptr<GameViewModel>& viewModel) override;
    void OnBottleClick(std::int32_t clickedBottleId) override;
    void OnBottleViewStateChanged(std::int32_t bottleId, BottleViewState bottleViewState) override;
    void OnAdResultForAddBottleHint(bool success) override;
    void OnAdResultForUndoHints(bool success) override;
    void OnAdResultForLightbulbHint(bool success) override;
    void OnLevelComplete() override;
    void OnFreeSpinTimeOut() override { UpdateFortuneWheel(); }
    void OnFortuneWheelClick() override;
    void OnSkipLevelButtonClick() override;
    void OnUndoButtonClick() override;
    void OnSettingsButtonClick() override;
    void OnDailyChallengeButtonClick() override;
    void OnLightbulbButtonClick() override;
    void OnRestartLevelButtonClick() override;
    void OnAddBottleButtonClick() override;
    void OnShopButtonClick() override;
    void OnHomeButtonClick() override;

    bool IsDailyChallenge() const { return _isDailyChallenge; }
    const TutorialHandler& Tutorial() const { return _tutorialHandler; }
    // The start-up run started by OnCreateView, for callers that want to see it finish.
    const std::shared_ptr<bool>& StartUpFinished() const { return _startUpFinished; }
    // The start-up model, for callers that want to see the backend come up.
    const std::shared_ptr<App::IAppInitializationModel>& StartUpModel() const { return _appInitializationModel; }

private:
    Platform::Async::Task<> RunStartUp(std::shared_ptr<bool> finished);
    Platform::Async::Task<> RunUpdateDailyChallengeStatus();
    void StartLevel(bool appJustStarted, bool showInterAd, bool showBannerAd);
    bool IsStoreReviewDue(bool appJustStarted);
    void ScheduleReminders();
    void UpdateHints();
    void UpdateFortuneWheel();
    void UpdateDailyChallengeStatus();
    std::int32_t LevelIndex();
    BottleViewState StateOf(std::int32_t bottleId) const;
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<IGameModel> _gameModel;
    std::shared_ptr<App::Ads::IAdsGateway> _adsGateway;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<IFortuneWheelModel> _fortuneWheelModel;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
    std::shared_ptr<App::IAppInitializationModel> _appInitializationModel;
    std::shared_ptr<IDailyChallengesRepository> _dailyChallengesRepository;
    // In the order the bottles first reported, as the first selected one is looked up.
    std::vector<std::pair<std::int32_t, BottleViewState>> _bottleState;
    TutorialHandler _tutorialHandler;
    bool _isDailyChallenge = false;
    IGameView* _view = nullptr;
    // Background continuations hold this, not the presenter: it tells them whether it still lives.
    std::shared_ptr<GamePresenter*> _self;
    std::shared_ptr<bool> _startUpFinished;

    Engine::Flow::Receiver<std::string> _onBottleStyleChanged;
    Engine::Flow::Receiver<std::string> _onBackgroundChanged;
    Engine::Flow::Receiver<std::int32_t> _onBalanceChanged;
    Engine::Flow::Receiver<void> _onHintsChanged;
    Engine::Flow::Receiver<void> _onFortuneWheelChanged;
};

}  // namespace Korvashane::Tessaline::Features::Game
