#pragma once
#include "Platform/Core/RectTransform.h"

namespace Platform::UI {

class LayoutRebuilder {
public:
    // Lays out every layout group at and below the rectangle now, outer groups first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Platform::UI
