/*
 * Holds the shop's logic between the view that draws it and the model and gateway that store its
 * data. A view is attached first, OnCreateView then fills it, and the click handlers run until
 * DetachView. The tab handlers share SetPage, which does nothing when the page is already open.
 */
#pragma once
#include <chrono>
#include <memory>

#include "Scripts/App/Analytics/IGameAnalyticsService.h"
#include "Scripts/Features/Game/Shop/IRandomShopModel.h"
#include "Scripts/Features/Game/Shop/IShopPresenter.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class ShopPresenter : public IShopPresenter {
public:
    static constexpr std::int32_t AdCoinsReward = 250;
    static constexpr std::chrono::minutes AdCoinsRewardDelay{5};

    // The analytics service may be absent (a build without one): purchases are then not reported.
    ShopPresenter(std::shared_ptr<IUserDataGateway> userDataGateway, std::shared_ptr<IRandomShopModel> randomShopModel,
                  std::shared_ptr<App::Analytics::IGameAnalyticsService> gameAnalyticsService)
        : _userDataGateway(std::move(userDataGateway)),
          _randomShopModel(std::move(randomShopModel)),
          _gameAnalyticsService(std::move(gameAnalyticsService)) {}

    // The view is not owned: it must outlive the presenter or call DetachView before it goes.
    void AttachView(IShopView* view) override { _view = view; }
    void DetachView() override { _view = nullptr; }
    void OnCreateView(ShopPage shop) override;
    void OnAdRewardButtonClick() override;
    void OnAdCoinsRewardResult(bool success) override;
    void OnOpenRandomButtonClick() override;
    void OnShopItemClick(const ShopItem& shopItem) override;
    void OnBottleTabButtonClick() override { SetPage(ShopPage::Bottle); }
    void OnBackgroundTabButtonClick() override { SetPage(ShopPage::Background); }
    void OnCloseButtonClick() override;

    ShopPage ActivePage() const { return _activePage; }

private:
    void SetPage(ShopPage page);
    // The refresh methods push stored values to the view and write no user data.
    void RefreshCards();
    void RefreshActiveCard();
    void RefreshPurchaseAvailability();
    void RefreshAdReward();

    IShopView* _view = nullptr;
    // None until the first SetPage with a real page, and during that time nothing can be bought.
    ShopPage _activePage = ShopPage::None;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<IRandomShopModel> _randomShopModel;
    std::shared_ptr<App::Analytics::IGameAnalyticsService> _gameAnalyticsService;
};

}  // namespace Korvashane::Tessaline::Features::Game
