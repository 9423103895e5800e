#pragma once
// Clips what is drawn below it, and where pointers hit it, to its rectangle (the viewport of
// a scroll view).
#include "Platform/Core/Component.h"

namespace Platform::UI {

class RectMask : public Component {
public:
    RectMask() = default;
    RectMask(const RectMask&) = default;
};

}  // namespace Platform::UI
