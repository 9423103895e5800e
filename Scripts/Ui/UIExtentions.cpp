/*
 * Loads a sprite by resource path and hands it to an image only once loading has succeeded.
 */
#include "Scripts/Ui/UIExtentions.h"

#include "Platform/UI/Sprite.h"

namespace Korvashane::Tessaline::Ui {

void UIExtentions::SetImageResource(Platform::UI::Image* target, std::string_view resPath) {
    if (!target)
        return;
    auto sprite = Platform::UI::Sprite::Load(resPath);
    if (sprite)
        target->SetSprite(std::move(sprite));
}

}  // namespace Korvashane::Tessaline::Ui
