#pragma once
// Turns a transform between two sets of angles (degrees). A start or end transform gives its
// world angles, and the animation then works in world angles; otherwise in local ones.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"

namespace Korvashane::Engine::Animations {

class RotationAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::Transform>> {
public:
    struct Parameters {
        Platform::Vector3 EndRotation;
        Platform::ObjectRef<Platform::Transform> EndRotationTransform;
        bool OverrideStartRotation = false;
        Platform::Vector3 StartRotation;
        Platform::ObjectRef<Platform::Transform> StartRotationTransform;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = std::move(params); }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    Platform::Vector3 _startAngles;
};

}  // namespace Korvashane::Engine::Animations
