#pragma once
// The open-random shop: a price that grows with each purchase of its kind buys a random item of
// that kind that the player does not own yet.
#include <memory>

#include "Scripts/Features/Game/Catalog/ICatalogItemsRepository.h"
#include "Scripts/Features/Game/Rewards/ITakeGiftUseCase.h"
#include "Scripts/Features/Game/Shop/IRandomShopModel.h"
#include "Scripts/Features/Game/User/IUserDataGateway.h"

namespace Korvashane::Tessaline::Features::Game {

class RandomShopModel : public IRandomShopModel {
public:
    static constexpr std::int32_t StartPrice = 400;
    static constexpr std::int32_t UpgradePriceStep = 100;

    RandomShopModel(std::shared_ptr<ICatalogItemsRepository> catalogItemsRepository,
                    std::shared_ptr<IUserDataGateway> userDataGateway, std::shared_ptr<ITakeGiftUseCase> takeGiftUseCase)
        : _catalogItemsRepository(std::move(catalogItemsRepository)),
          _userDataGateway(std::move(userDataGateway)),
          _takeGiftUseCase(std::move(takeGiftUseCase)) {}

    // A stored count that would take the price out of range is refused with
    // ArgumentOutOfRangeException; a negative one (a damaged store) counts as none.
    std::int32_t GetBottlePrice() override;
    std::int32_t GetBackgroundPrice() override;
    bool HasAvailableItems(CatalogItemType catalogItemType) override;
    // Throws NotImplementedException for a kind other than Bottle and Background, before
    // anything is written.
    std::optional<TakeGiftResult> PurchaseRandomItem(CatalogItemType catalogItemType) override;
    std::vector<ShopItem> GetShopItems(CatalogItemType catalogItemType) override;

    static std::int32_t Price(std::int32_t purchasedCount);

private:
    std::shared_ptr<ICatalogItemsRepository> _catalogItemsRepository;
    std::shared_ptr<IUserDataGateway> _userDataGateway;
    std::shared_ptr<ITakeGiftUseCase> _takeGiftUseCase;
};

}  // namespace Korvashane::Tessaline::Features::Game
