#pragma once
// A card of the shop: the item's preview when owned, a hidden face when not, and the active
// marks on the active style.
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Scripts/Features/Game/Shop/ShopItem.h"
#include "Scripts/Features/Game/Shop/ShopPage.h"
#include "Scripts/Features/Game/Widgets/ButtonView.h"

namespace Korvashane::Tessaline::Features::Game {

class ShopCardView : public ButtonView {
public:
    struct Parts {
        std::vector<Platform::ObjectRef<Platform::GameObject>> activeIndicators;
        Platform::ObjectRef<Platform::GameObject> hiddenIndicator, ownedContent;
        Platform::ObjectRef<Platform::UI::Image> bottlePreview, backgroundPreview;
    };

    ShopCardView() = default;
    ShopCardView(const ShopCardView&) = default;

    // A copy of a card points at the copies of these parts.
    void SetCardParts(Parts parts) { _parts = std::move(parts); }

    ShopCardViewState State() const { return _state; }
    // Throws ArgumentException "State can not be None" for None.
    void SetState(ShopCardViewState state);
    void SetPreview(const ShopItem& item);

private:
    ShopCardViewState _state = ShopCardViewState::None;
    Parts _parts;
};

}  // namespace Korvashane::Tessaline::Features::Game
