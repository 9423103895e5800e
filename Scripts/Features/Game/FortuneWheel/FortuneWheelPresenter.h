/*
 * Holds the state between a spin and its claim: the prize set, the result of the last spin and the
 * attached view. The view must be attached before OnCreateView and detached before it goes away;
 * without one the rules still run and the counters still change, but nothing is shown.
 */
#pragma once
// The wheel's rules on screen: which spin a button starts, the weighted draw, and the prize
// written to the player data store before the wheel turns.
#include <memory>
#include <optional>
#include <vector>

#include "Scripts/Features/Game/Catalog/ICatalogItemsRepository.h"
#include "Scripts/Features/Game/FortuneWheel/IFortuneWheelModel.h"
#include "Scripts/Features/Game/FortuneWheel/IFortuneWheelView.h"
#include "Scripts/Features/Game/FortuneWheel/ProbabilisticCollection.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class FortuneWheelPresenter : public IFortuneWheelPresenter {
public:
    FortuneWheelPresenter(std::shared_ptr<IFortuneWheelModel> model, std::shared_ptr<IUserDataGateway> userDataGateway,
                          std::shared_ptr<ITakeGiftUseCase> takeGiftUseCase,
                          std::shared_ptr<ICatalogItemsRepository> catalogItemsRepository)
        : _model(std::move(model)),
          _userDataGateway(std::move(userDataGateway)),
          _takeGiftUseCase(std::move(takeGiftUseCase)),
          _catalogItemsRepository(std::move(catalogItemsRepository)) {}

    // The eight prizes in sector order.
    static std::vector<FortuneWheelPrizeRef> CreatePrizes();

    // The pointer is not owned, so the view has to outlive its attachment.
    void AttachView(IFortuneWheelView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView() override;
    void OnAdResultForSpin(bool success) override;
    void OnCoinsTaking() override { _userDataGateway->NotifyBalanceChanged(); }
    // Also called at the end of a claim, not just by the timer, as the general way to redraw the
    // status.
    void OnTimerOut() override { RefreshStatus(); }
    void OnClaimButtonClick() override;
    void OnSpinButtonClick() override;
    void OnCloseButtonClick() override;

    // Empty until the first spin and kept after the claim, until the next spin replaces it.
    const std::optional<FortuneWheelTakeRewardArgs>& LastSpin() const { return _takeRewardArgs; }

private:
    void RefreshStatus();
    void Spin();
    TakeGiftResult ApplyPrize(const FortuneWheelPrize& prize);

    IFortuneWheelView* _view = nullptr;
    // Filled once and then kept, so the drawn prize is one of the objects the wheel was given.
    std::optional<ProbabilisticCollection<FortuneWheelPrizeRef>> _prizes;
    // Written before the view is told to spin, so a claim finds it ready.
    std::optional<FortuneWheelTakeRewardArgs> _takeRewardArgs;
    std::shared_ptr<IFortuneWheelModel> _model;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<ITakeGiftUseCase> _takeGiftUseCase;
    std::shared_ptr<ICatalogItemsRepository> _catalogItemsRepository;
};

}  // namespace Korvashane::Tessaline::Features::Game
