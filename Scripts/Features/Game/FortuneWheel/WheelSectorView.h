/*
 * Keeps the images, icons, text and colours of one sector together, so that the wheel can clone a
 * template and then give each copy its width, colours and prize. SetParts has to come before those
 * setters, which skip references that are empty.
 */
#pragma once
// One sector of the wheel: its share of the circle, its colours and its prize.
#include "Platform/Core/Color.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Features/Game/FortuneWheel/FortuneWheelPrize.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

class WheelSectorView : public View {
public:
    struct Parts {
        Platform::ObjectRef<Platform::UI::Image> fillMask, border, bottomBorder, background;
        Platform::ObjectRef<Platform::GameObject> coinsIcon, coinsIconMin, coinsIconAverage, coinsIconMax, undoIcon,
            bottleIcon, backgroundIcon, addBottleIcon;
        Platform::ObjectRef<Platform::UI::Text> countText;
        Platform::Color oddBorderColor, oddBottomBorderColor, oddBackgroundColor, evenBorderColor,
            evenBottomBorderColor, evenBackgroundColor;
    };

    WheelSectorView() = default;
    WheelSectorView(const WheelSectorView&) = default;

    // Replaces the whole set; a reference left out of the new parts becomes empty.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void SetPrize(const FortuneWheelPrize& prize);
    // The sector's angle in degrees; FortuneWheelView passes 360 divided by the number of prizes.
    void SetRadius(float degrees);
    void SetIsOdd(bool isOdd);
    Platform::RectTransform& LayoutTransform() const { return GetRectTransform(); }

private:
    Parts _parts;
};

}  // namespace Korvashane::Tessaline::Features::Game
