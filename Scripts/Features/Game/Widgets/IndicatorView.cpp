/*
 * Shows either the icon or the number label, depending on whether the count is above zero.
 */
#include "Scripts/Features/Game/Widgets/IndicatorView.h"

#include <string>

#include "Platform/Core/GameObject.h"

namespace Korvashane::Tessaline::Features::Game {

void IndicatorView::SetParts(Platform::ObjectRef<Platform::GameObject> icon,
                             Platform::ObjectRef<Platform::UI::Text> numberText) {
    _icon = std::move(icon);
    _numberText = std::move(numberText);
}

void IndicatorView::SetNumber(std::int32_t number) {
    const bool counted = number > 0;
    // Each part is checked on its own, so a badge may have just one of them.
    if (_icon)
        _icon->SetActive(!counted);
    if (_numberText) {
        _numberText->GetGameObject().SetActive(counted);
        _numberText->SetText(std::to_string(number));
    }
}

}  // namespace Korvashane::Tessaline::Features::Game
