/*
 * Settings for a move whose start may be the current place, a given anchored position or a point
 * relative to another transform.
 */
#pragma once
// Moves a rectangle's anchored position to the end position; ignored axes stay where they are.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/RectTransform.h"

namespace Korvashane::Engine::Animations {

class UITweenAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::RectTransform>> {
public:
    struct TweenConstraints {
        // An ignored axis takes neither the start override nor the end position.
        bool IgnoreX = false;
        bool IgnoreY = false;
    };
    struct Parameters {
        TweenConstraints Constraints;
        Platform::Vector2 EndPosition;
        bool OverrideStartPosition = false;
        // An anchored position on its own, but a world-space offset when StartPositionTransform is
        // set; unused unless OverrideStartPosition is true.
        Platform::Vector2 StartPosition;
        Platform::ObjectRef<Platform::Transform> StartPositionTransform;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = std::move(params); }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    // Anchored position at the end of init, the fixed base for each update.
    Platform::Vector2 _start;
};

}  // namespace Korvashane::Engine::Animations
