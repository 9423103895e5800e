/*
 * Tints the stream's images with the palette colour of the water being poured.
 */
#include "Scripts/Features/Game/Views/PouringWaterView.h"

#include "Scripts/Features/Game/Views/WaterColorPalette.h"

namespace Korvashane::Tessaline::Features::Game {

// Replaces all three references at once; either image may be empty.
void PouringWaterView::SetParts(Platform::ObjectRef<Platform::UI::Image> water,
                                Platform::ObjectRef<Platform::UI::Image> pivot,
                                Platform::ObjectRef<Platform::RectTransform> waterTransform) {
    _water = std::move(water);
    _pivot = std::move(pivot);
    _waterTransform = std::move(waterTransform);
}

void PouringWaterView::SetColorId(std::int32_t colorId) {
    // Needs an active palette, since the instance is used without a check. Each image is then
    // coloured only if present.
    const auto color = WaterColorPalette::GetActiveInstance()->GetColor(colorId);
    if (_water)
        _water->SetColor(color);
    if (_pivot)
        _pivot->SetColor(color);
}

}  // namespace Korvashane::Tessaline::Features::Game
