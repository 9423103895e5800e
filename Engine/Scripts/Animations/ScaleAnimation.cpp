/*
 * Remembers the local scale at the start of a play and blends from it.
 */
#include "Engine/Scripts/Animations/ScaleAnimation.h"

namespace Korvashane::Engine::Animations {

void ScaleAnimation::OnAnimationInit() {
    _startScale = _target->LocalScale();
}

void ScaleAnimation::OnAnimationUpdate(float progress) {
    auto* target = _target.Get();
    if (!target)
        return;
    const auto start = _animationParams.OverrideStartScale ? _animationParams.StartScale : _startScale;
    // Not clamped: from 1 to 2, progress 1.1 gives 2.1, so curves may overshoot.
    target->SetLocalScale(start + (_animationParams.EndScale - start) * progress);
}

}  // namespace Korvashane::Engine::Animations
