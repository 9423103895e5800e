#pragma once
// Moves a transform. It works in world space when asked to ignore the local space or when a
// start or end transform is given, otherwise in local space. Ignored axes follow the target.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"

namespace Korvashane::Engine::Animations {

class TweenAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::Transform>> {
public:
    struct TweenConstraints {
        bool IgnoreLocalSpace = false;
        bool IgnoreX = false;
        bool IgnoreY = false;
        bool IgnoreZ = false;
    };
    struct Parameters {
        TweenConstraints Constraints;
        Platform::Vector3 EndPosition;
        Platform::ObjectRef<Platform::Transform> EndPositionTransform;
        bool OverrideStartPosition = false;
        Platform::Vector3 StartPosition;
        Platform::ObjectRef<Platform::Transform> StartPositionTransform;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = std::move(params); }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    bool IsGlobal() const;
    Platform::Vector3 ActiveStart() const;
    Platform::Vector3 ActiveEnd() const;

    Parameters _animationParams;
    Platform::Vector3 _startPosition;
};

}  // namespace Korvashane::Engine::Animations
