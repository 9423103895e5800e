/*
 * Fills each card from its shop item and passes card clicks on as shop items.
 */
#include "Scripts/Features/Game/Shop/ShopCardsAdapter.h"

namespace Korvashane::Tessaline::Features::Game {

void ShopCardsAdapter::BindView(std::int32_t, ShopCardView& view, const ShopItem& data) {
    view.SetViewData(data);
    const auto& item = data.CatalogItem();
    // Both id and type must match. An active match wins over ownership, so the Hidden state is
    // left for unowned items that are not active.
    const bool active = item.ItemId() == _activeItemId && item.ItemType() == _activeItemType;
    view.SetState(active ? ShopCardViewState::Active
                         : (data.IsOwned() ? ShopCardViewState::Idle : ShopCardViewState::Hidden));
    view.SetPreview(data);
    view.OnClickListener = [this](ButtonView& card) {
        // The item is read from the card at click time; the fallback is an unowned ShopItem, which
        // ShopPresenter::OnShopItemClick ignores.
        if (OnItemClickListener)
            OnItemClickListener(card.GetViewData<ShopItem>(ShopItem()));
    };
}

}  // namespace Korvashane::Tessaline::Features::Game
