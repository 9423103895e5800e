/*
 * Blends each angle linearly from start to end. Start and end transforms are read again on every
 * update, so the motion follows them if they turn.
 */
#include "Engine/Scripts/Animations/RotationAnimation.h"

namespace Korvashane::Engine::Animations {

void RotationAnimation::OnAnimationInit() {
    _startAngles = _target->LocalEulerAngles();
}

void RotationAnimation::OnAnimationUpdate(float progress) {
    auto* target = _target.Get();
    if (!target)
        return;
    const auto& p = _animationParams;
    auto* endTransform = p.EndRotationTransform.Get();
    auto* startTransform = p.OverrideStartRotation ? p.StartRotationTransform.Get() : nullptr;
    const auto end = endTransform ? endTransform->EulerAngles() : p.EndRotation;
    Platform::Vector3 start = _startAngles;
    if (p.OverrideStartRotation)
        start = startTransform ? startTransform->EulerAngles() : p.StartRotation;
    // The blend does not seek the shorter way round: from 350 to 10 degrees, progress 0.5 gives
    // 180. Progress is not clamped, so an overshooting curve turns past the end.
    const auto angles = start + (end - start) * progress;
    if (startTransform || endTransform)
        target->SetEulerAngles(angles);
    else
        target->SetLocalEulerAngles(angles);
}

}  // namespace Korvashane::Engine::Animations
