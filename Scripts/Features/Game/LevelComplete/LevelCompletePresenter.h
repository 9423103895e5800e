#pragma once
// The level's reward after a solved level without a chest: the gift when the bar is full, or
// 300 coins for an ad when the result offers it.
#include <memory>

#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/Features/Game/LevelComplete/ILevelCompleteView.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class LevelCompletePresenter : public ILevelCompletePresenter {
public:
    static constexpr std::int32_t CoinsAdReward = 300;

    // The analytics service may be absent: nothing is reported then.
    LevelCompletePresenter(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                           std::shared_ptr<ITakeGiftUseCase> takeGiftUseCase,
                           std::shared_ptr<IUserDataGateway> userDataGateway)
        : _gameAnalyticsService(std::move(gameAnalyticsService)),
          _takeGiftUseCase(std::move(takeGiftUseCase)),
          _userDataGateway(std::move(userDataGateway)) {}

    void AttachView(ILevelCompleteView* levelCompleteView) override { _view = levelCompleteView; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView(const LevelResult& levelResult) override;
    void OnViewCreated() override;
    void OnAdResultForGift(bool success) override;
    void OnAdResultForCoinsReward(bool success) override;
    void OnSkipGiftButtonClick() override { Close(); }
    void OnTakeGiftButtonClick() override;
    void OnContinueButtonClick() override { Close(); }
    void OnClaimButtonClick() override { Close(); }
    void OnCoinsAdRewardButtonClick() override;

    bool IsGiftClaimed() const { return _isGiftClaimed; }

private:
    void Close() {
        if (_view)
            _view->Close();
    }

    ILevelCompleteView* _view = nullptr;
    LevelResult _levelResult;
    bool _isGiftClaimed = false;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
    std::shared_ptr<ITakeGiftUseCase> _takeGiftUseCase;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
};

}  // namespace Korvashane::Tessaline::Features::Game
