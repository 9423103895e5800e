/*
 * Fixes the start size at init, either the given one or the rectangle's own, and computes every
 * update from it, so steps do not accumulate.
 */
#include "Engine/Scripts/Animations/UISizeAnimation.h"

namespace Korvashane::Engine::Animations {

void UISizeAnimation::OnAnimationInit() {
    _startSize = _animationParams.OverrideStartSize ? _animationParams.StartSize : _target->SizeDelta();
}

void UISizeAnimation::OnAnimationUpdate(float progress) {
    if (auto* target = _target.Get())
        target->SetSizeDelta(_startSize + (_animationParams.EndSize - _startSize) * progress);
}

}  // namespace Korvashane::Engine::Animations
