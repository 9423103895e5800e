#pragma once
#include <string_view>

#include "Platform/UI/Image.h"

namespace Korvashane::Tessaline::Ui {

class UIExtentions {
public:
    // Shows the sprite at the resource path in the image; nothing changes when the image is
    // absent or no sprite is there.
    static void SetImageResource(Platform::UI::Image* target, std::string_view resPath);
};

}  // namespace Korvashane::Tessaline::Ui
