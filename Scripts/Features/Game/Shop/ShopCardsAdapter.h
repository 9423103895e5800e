#pragma once
#include <functional>
#include <string>

#include "Scripts/Features/Game/Shop/ShopCardView.h"
#include "Scripts/Features/Game/Widgets/BaseListAdapter.h"

namespace Korvashane::Tessaline::Features::Game {

// The shop's cards, one per item of the page, in catalog order. It adopts the cards already in
// the container.
class ShopCardsAdapter : public BaseListAdapter<ShopCardView, ShopItem> {
public:
    ShopCardsAdapter(std::shared_ptr<ShopCardView> viewRef, Platform::GameObject& content)
        : BaseListAdapter(std::move(viewRef), content, true) {}

    void SetActiveShopItem(std::string itemId, CatalogItemType itemType) {
        _activeItemId = std::move(itemId);
        _activeItemType = itemType;
        NotifyDataSetChanged();
    }

    std::function<void(const ShopItem&)> OnItemClickListener;

protected:
    void BindView(std::int32_t position, ShopCardView& view, const ShopItem& data) override;

private:
    std::string _activeItemId;
    CatalogItemType _activeItemType = CatalogItemType::None;
};

}  // namespace Korvashane::Tessaline::Features::Game
