/*
 * Sets the fill direction once at init, if asked to, then writes an interpolated fill amount to
 * the images at each update.
 */
#include "Engine/Scripts/Animations/UIImageFillAnimation.h"

#include "Engine/Scripts/Animations/AnimationTargets.h"

namespace Korvashane::Engine::Animations {

bool UIImageFillAnimation::IsAnimationSettingsValid() const {
    return IsTargetSet(_target);
}

void UIImageFillAnimation::OnAnimationInit() {
    // Without the override, each image keeps its own direction.
    if (!_animationParams.OverrideFillDirection)
        return;
    for (auto& image : _target)
        image->SetFillClockwise(_animationParams.FillClockwise);
}

void UIImageFillAnimation::OnAnimationUpdate(float progress) {
    // From 0.2 to 0.8, progress 0.5 gives 0.5; progress is not clamped here.
    const float start = _animationParams.StartFill;
    for (auto& image : _target)
        if (auto* i = image.Get())
            i->SetFillAmount(start + (_animationParams.EndFill - start) * progress);
}

}  // namespace Korvashane::Engine::Animations
