/*
 * Lets a presenter show the shop: balance, price, items, ad reward, purchase results and messages.
 * The Set methods give the view a state to display, while the Show and Open methods present a
 * single event.
 */
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Features/Game/Catalog/CatalogItemType.h"
#include "Scripts/Features/Game/Dialogs/MessageViewModel.h"
#include "Scripts/Features/Game/Rewards/TakeGiftResult.h"
#include "Scripts/Features/Game/Shop/ShopItem.h"
#include "Scripts/Features/Game/Shop/ShopPage.h"

namespace Korvashane::Tessaline::Features::Game {

class IShopView {
public:
    virtual ~IShopView() = default;
    virtual void SetBalance(std::int32_t balance) = 0;
    virtual void SetAdReward(std::int32_t reward) = 0;
    virtual void SetPurchasePrice(std::int32_t price) = 0;
    virtual void SetActivePage(ShopPage shopPage) = 0;
    // Names the item by id and type together, so the view knows which kind of item the id belongs
    // to.
    virtual void SetActiveShopItem(const std::string& itemId, CatalogItemType itemType) = 0;
    virtual void SetShopItems(const std::vector<ShopItem>& shopItems) = 0;
    // A local wall-clock time.
    virtual void SetAdRewardAvailableFrom(std::chrono::sys_seconds availableDate) = 0;
    virtual void ShowOpenRandomResult(const TakeGiftResult& takeGiftResult) = 0;
    virtual void ShowCoinsAdReward() = 0;
    // Takes both ends of the count, so the view need not remember the earlier balance: 100 and 150
    // show a gain of 50.
    virtual void ShowCoinsAnimation(std::int32_t startBalance, std::int32_t resultBalance) = 0;
    virtual void SetOpenRandomAvailable(bool available) = 0;
    virtual void OpenMessageDialog(const MessageViewModel& viewModel) = 0;
    virtual void Close() = 0;
};

}  // namespace Korvashane::Tessaline::Features::Game
