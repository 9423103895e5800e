/*
 * Draws one shop card from its state and its item. SetState chooses between the owned content, the
 * hidden face and the active marks, while SetPreview picks the image that fits the item's type.
 * Parts that are not set are skipped.
 */
#include "Scripts/Features/Game/Shop/ShopCardView.h"

#include "Platform/Core/Exceptions.h"
#include "Scripts/Ui/UIExtentions.h"

namespace Korvashane::Tessaline::Features::Game {

void ShopCardView::SetState(ShopCardViewState state) {
    if (state == ShopCardViewState::None)
        throw Platform::ArgumentException("State can not be None");
    // _state starts as None, which is refused above, so the first accepted state always reaches
    // the indicators. The parts must be set by then, as repeating the same state does not apply it
    // again.
    if (state == _state)
        return;
    _state = state;
    for (const auto& indicator : _parts.activeIndicators)
        if (indicator)
            indicator->SetActive(state == ShopCardViewState::Active);
    if (_parts.hiddenIndicator)
        _parts.hiddenIndicator->SetActive(state == ShopCardViewState::Hidden);
    // An active card shows its content as well, with the active marks added.
    if (_parts.ownedContent)
        _parts.ownedContent->SetActive(state == ShopCardViewState::Idle || state == ShopCardViewState::Active);
}

void ShopCardView::SetPreview(const ShopItem& item) {
    const auto type = item.CatalogItem().ItemType();
    auto show = [&](const Platform::ObjectRef<Platform::UI::Image>& image, bool shown) {
        if (!image)
            return;
        image->GetGameObject().SetActive(shown);
        Ui::UIExtentions::SetImageResource(image.Get(), item.CatalogItem().PreviewPath());
    };
    // At most one preview is shown: a type other than these two switches both off.
    show(_parts.bottlePreview, type == CatalogItemType::Bottle);
    show(_parts.backgroundPreview, type == CatalogItemType::Background);
}

}  // namespace Korvashane::Tessaline::Features::Game
