/*
 * Holds the chest's decisions apart from its screen: events come in through IChestClaimPresenter
 * and orders go out to the attached view.
 */
#pragma once
// The chest after a level: opened once by a watched rewarded ad, or skipped.
#include <memory>

#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/Features/Game/Rewards/IChestClaimView.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"

namespace Korvashane::Tessaline::Features::Game {

class ChestClaimPresenter : public IChestClaimPresenter {
public:
    // In seconds; handed to the view, which has to do the waiting, since nothing here keeps time.
    static constexpr float DelayToShowSkipButton = 3;

    // The analytics service may be absent: the chest request is then not reported.
    ChestClaimPresenter(std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService,
                        std::shared_ptr<IOpenChestUseCase> openChestUseCase)
        : _gameAnalyticsService(std::move(gameAnalyticsService)), _openChestUseCase(std::move(openChestUseCase)) {}

    void AttachView(IChestClaimView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView(const LevelResult& levelResult) override;
    void OnViewCreated() override {}
    void OnAdResultForChest(bool success) override;
    void OnSkipChestButtonClick() override { Close(); }
    void OnOpenChestButtonClick() override;
    // Claiming does the same as skipping: the use case has already run by then, so only the dialog
    // is left to close.
    void OnClaimButtonClick() override { Close(); }

    bool IsChestOpened() const { return _isChestOpened; }

private:
    void Close() {
        if (_view)
            _view->Close();
    }

    LevelResult _levelResult;
    // Not owned. It is null before AttachView and after DetachView, so each use checks it first.
    IChestClaimView* _view = nullptr;
    // Turns true once and never back, so each chest needs its own presenter.
    bool _isChestOpened = false;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
    // Required, unlike the analytics service: a successful ad answer calls it directly.
    std::shared_ptr<IOpenChestUseCase> _openChestUseCase;
};

}  // namespace Korvashane::Tessaline::Features::Game
