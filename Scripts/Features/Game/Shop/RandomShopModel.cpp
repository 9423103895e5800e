/*
 * Sells a random unowned bottle or background for a price worked out from the stored count of
 * purchases of that kind. Ownership is rebuilt from the gateway and the catalog on each
 * GetShopItems call, so nothing is cached between calls. PurchaseRandomItem ties the rest
 * together: it checks the kind, the price, the stock and the balance, takes the gift, and then
 * writes the new count and balance.
 */
#include "Scripts/Features/Game/Shop/RandomShopModel.h"

#include <algorithm>
#include <limits>

#include "Platform/Core/Exceptions.h"
#include "Scripts/Features/Game/Rewards/RewardRules.h"

namespace Korvashane::Tessaline::Features::Game {

// Linear price: 0 purchases give 400 and 3 give 400 + 3 * 100 = 700; a count of -2 is clamped to 0
// and gives 400.
std::int32_t RandomShopModel::Price(std::int32_t purchasedCount) {
    // Summed in 64 bits so that the range check sees the true value. A count of 21474832 still
    // fits (2147483600), while one more purchase would pass the 32-bit maximum and throws.
    const auto price = static_cast<std::int64_t>(StartPrice) +
                       static_cast<std::int64_t>(UpgradePriceStep) * std::max<std::int32_t>(0, purchasedCount);
    if (price > std::numeric_limits<std::int32_t>::max())
        throw Platform::ArgumentOutOfRangeException("The shop price leaves its range after " +
                                                    std::to_string(purchasedCount) + " purchases");
    return static_cast<std::int32_t>(price);
}

std::int32_t RandomShopModel::GetBottlePrice() {
    return Price(_userDataGateway->PurchasedBottlesCount());
}

std::int32_t RandomShopModel::GetBackgroundPrice() {
    return Price(_userDataGateway->PurchasedBackgroundsCount());
}

// False for an empty list too, since any_of finds nothing in it.
bool RandomShopModel::HasAvailableItems(CatalogItemType catalogItemType) {
    const auto items = GetShopItems(catalogItemType);
    return std::any_of(items.begin(), items.end(), [](const ShopItem& item) { return !item.IsOwned(); });
}

std::optional<TakeGiftResult> RandomShopModel::PurchaseRandomItem(CatalogItemType catalogItemType) {
    const bool bottles = catalogItemType == CatalogItemType::Bottle;
    if (!bottles && catalogItemType != CatalogItemType::Background)
        throw Platform::NotImplementedException(ToString(catalogItemType) + " is not supported!");
    const auto price = bottles ? GetBottlePrice() : GetBackgroundPrice();
    const auto balance = _userDataGateway->Balance();
    // An empty result covers both a kind with nothing left and a balance that is too small. With
    // one bottle bought the price is 500, so 450 coins buy nothing and exactly 500 do.
    if (!HasAvailableItems(catalogItemType) || balance < price)
        return std::nullopt;
    const auto purchased = bottles ? _userDataGateway->PurchasedBottlesCount()
                                   : _userDataGateway->PurchasedBackgroundsCount();
    // Worked out before the gift is taken, so an exception here leaves nothing granted or charged.
    const auto nextPurchased = RewardRules::CheckedAdd(std::max<std::int32_t>(0, purchased), 1);

    // The gift comes before the count and the charge: if Execute throws, neither of the two writes
    // below has happened.
    auto result = _takeGiftUseCase->Execute(bottles ? GiftRequestType::OnlyBottles : GiftRequestType::OnlyBackgrounds);
    if (bottles)
        _userDataGateway->SetPurchasedBottlesCount(nextPurchased);
    else
        _userDataGateway->SetPurchasedBackgroundsCount(nextPurchased);
    _userDataGateway->SetBalance(std::max(0, balance - price));
    // Sent after SetBalance, so that a listener reading the balance gets the reduced one.
    _userDataGateway->NotifyBalanceChanged();
    return result;
}

std::vector<ShopItem> RandomShopModel::GetShopItems(CatalogItemType catalogItemType) {
    const auto owned = RewardRules::OwnedIds(*_userDataGateway, catalogItemType);
    std::vector<ShopItem> items;
    for (auto& item : _catalogItemsRepository->GetCatalogItems()) {
        if (item.ItemType() != catalogItemType)
            continue;
        // Ownership must be settled before the next line moves the item away, because its id can't
        // be relied on afterwards.
        const bool isOwned = std::find(owned.begin(), owned.end(), item.ItemId()) != owned.end();
        items.emplace_back(std::move(item), isOwned);
    }
    return items;
}

}  // namespace Korvashane::Tessaline::Features::Game
