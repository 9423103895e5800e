/*
 * Places the view at its target in each LateUpdate, less an offset scaled by the view's world z
 * scale.
 */
#include "Scripts/Features/Game/Widgets/ClickFingerPointerView.h"

namespace Korvashane::Tessaline::Features::Game {

void ClickFingerPointerView::LateUpdate() {
    auto* target = _target.Get();
    if (!target)
        return;
    GetTransform().SetPosition(target->Position() - _positionOffset * GetTransform().LossyScale().z);
}

}  // namespace Korvashane::Tessaline::Features::Game
