/*
 * Moves the target along a straight blend between two points, in world or local space. The end
 * point is worked out again on every update, so a moving end transform is followed.
 */
#include "Engine/Scripts/Animations/TweenAnimation.h"

namespace Korvashane::Engine::Animations {

bool TweenAnimation::IsGlobal() const {
    const auto& p = _animationParams;
    // A start transform matters only when the start is overridden; an end transform alone is
    // enough for world space.
    return p.Constraints.IgnoreLocalSpace ||
           (p.OverrideStartPosition && p.StartPositionTransform.IsAlive()) ||
           p.EndPositionTransform.IsAlive();
}

Platform::Vector3 TweenAnimation::ActiveStart() const {
    const auto& p = _animationParams;
    auto* transform = p.StartPositionTransform.Get();
    // With a transform, StartPosition acts as a world offset: a transform at (1, 0, 0) and an
    // offset of (0, 2, 0) give (1, 2, 0).
    return transform ? transform->Position() + p.StartPosition : p.StartPosition;
}

Platform::Vector3 TweenAnimation::ActiveEnd() const {
    const auto& p = _animationParams;
    auto* transform = p.EndPositionTransform.Get();
    return transform ? transform->Position() + p.EndPosition : p.EndPosition;
}

void TweenAnimation::OnAnimationInit() {
    // Captured in the space that the update writes to.
    _startPosition = IsGlobal() ? _target->Position() : _target->LocalPosition();
}

void TweenAnimation::OnAnimationUpdate(float progress) {
    auto* target = _target.Get();
    if (!target)
        return;
    const auto& c = _animationParams.Constraints;
    const auto current = target->Position();
    auto end = ActiveEnd();
    if (c.IgnoreX)
        end.x = current.x;
    if (c.IgnoreY)
        end.y = current.y;
    if (c.IgnoreZ)
        end.z = current.z;
    const auto start = _animationParams.OverrideStartPosition ? ActiveStart() : _startPosition;
    // Progress is not clamped: from 0 to 10, a curve value of 1.1 gives 11.
    const auto position = start + (end - start) * progress;
    if (IsGlobal())
        target->SetPosition(position);
    else
        target->SetLocalPosition(position);
}

}  // namespace Korvashane::Engine::Animations
