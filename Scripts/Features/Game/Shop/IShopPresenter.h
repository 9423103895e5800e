/*
 * Receives the shop view's lifecycle events and clicks; OnCreateView is given the page to start
 * on.
 */
#pragma once
#include "Scripts/Features/Game/Shop/IShopView.h"

namespace Korvashane::Tessaline::Features::Game {

class IShopPresenter {
public:
    virtual ~IShopPresenter() = default;
    virtual void AttachView(IShopView* view) = 0;
    virtual void DetachView() = 0;
    virtual void OnCreateView(ShopPage shop) = 0;
    virtual void OnAdRewardButtonClick() = 0;
    // Carries the ad's outcome separately from OnAdRewardButtonClick, so the click alone does not
    // yet stand for a reward.
    virtual void OnAdCoinsRewardResult(bool success) = 0;
    virtual void OnOpenRandomButtonClick() = 0;
    virtual void OnShopItemClick(const ShopItem& shopItem) = 0;
    virtual void OnBottleTabButtonClick() = 0;
    virtual void OnBackgroundTabButtonClick() = 0;
    virtual void OnCloseButtonClick() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
