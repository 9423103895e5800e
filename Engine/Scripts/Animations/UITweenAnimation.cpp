/*
 * Puts the rectangle at its start, then moves it in a straight line in anchored coordinates. Init
 * compares world positions and leaves the anchored result in _start, on which the updates build.
 */
#include "Engine/Scripts/Animations/UITweenAnimation.h"

namespace Korvashane::Engine::Animations {

void UITweenAnimation::OnAnimationInit() {
    auto* target = _target.Get();
    const auto& p = _animationParams;
    const auto before = target->Position();
    // With a live start transform, StartPosition is an offset from it; otherwise it is an anchored
    // position.
    if (auto* startTransform = p.OverrideStartPosition ? p.StartPositionTransform.Get() : nullptr)
        target->SetPosition(startTransform->Position() + Platform::Vector3(p.StartPosition));
    else if (p.OverrideStartPosition)
        target->SetAnchoredPosition(p.StartPosition);
    auto now = target->Position();
    if (p.Constraints.IgnoreX)
        now.x = before.x;
    if (p.Constraints.IgnoreY)
        now.y = before.y;
    target->SetPosition(now);
    // Read last, once the ignored axes have been put back.
    _start = target->AnchoredPosition();
}

void UITweenAnimation::OnAnimationUpdate(float progress) {
    auto* target = _target.Get();
    if (!target)
        return;
    const auto& p = _animationParams;
    Platform::Vector2 end = p.EndPosition;
    if (p.Constraints.IgnoreX)
        end.x = _start.x;
    if (p.Constraints.IgnoreY)
        end.y = _start.y;
    target->SetAnchoredPosition(_start + (end - _start) * progress);
}

}  // namespace Korvashane::Engine::Animations
