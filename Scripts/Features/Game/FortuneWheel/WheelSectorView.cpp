/*
 * Shows one prize in a sector by switching its icons, and sets the sector's width and colours.
 * Parts that are not set are skipped, so a sector may lack some of them.
 */
#include "Scripts/Features/Game/FortuneWheel/WheelSectorView.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Paint(const Platform::ObjectRef<Platform::UI::Image>& image, Platform::Color color) {
    if (image)
        image->SetColor(color);
}

}  // namespace

// The count appears only for more than one coin. Of the three size icons, 25 coins show the
// smallest, 26 the average and 1000 the largest; a count below 1 shows none. Other prizes leave
// the size icons as they are.
void WheelSectorView::SetPrize(const FortuneWheelPrize& prize) {
    using Type = FortuneWheelPrizeType;
    const bool coins = prize.Type == Type::Coins;
    if (_parts.countText) {
        _parts.countText->SetText(std::to_string(prize.Count));
        _parts.countText->GetGameObject().SetActive(coins && prize.Count > 1);
    }
    Show(_parts.coinsIcon, coins);
    Show(_parts.undoIcon, prize.Type == Type::UndoHint);
    Show(_parts.addBottleIcon, prize.Type == Type::AddBottleHint);
    Show(_parts.bottleIcon, prize.Type == Type::Bottle);
    Show(_parts.backgroundIcon, prize.Type == Type::Background);
    if (!coins)
        return;
    Show(_parts.coinsIconMin, prize.Count >= 1 && prize.Count <= 25);
    Show(_parts.coinsIconAverage, prize.Count >= 26 && prize.Count <= 999);
    Show(_parts.coinsIconMax, prize.Count >= 1000);
}

// Takes the sector's angle, not a length: 45 degrees fill 0.125 of the circle.
void WheelSectorView::SetRadius(float degrees) {
    if (_parts.fillMask)
        _parts.fillMask->SetFillAmount(degrees / 360.0f);
}

void WheelSectorView::SetIsOdd(bool isOdd) {
    Paint(_parts.border, isOdd ? _parts.oddBorderColor : _parts.evenBorderColor);
    Paint(_parts.bottomBorder, isOdd ? _parts.oddBottomBorderColor : _parts.evenBottomBorderColor);
    Paint(_parts.background, isOdd ? _parts.oddBackgroundColor : _parts.evenBackgroundColor);
}

}  // namespace Korvashane::Tessaline::Features::Game
