/*
 * Holds the scale settings and the captured starting scale, and allows playing only while the
 * target is alive.
 */
#pragma once
// Scales a transform from its scale (or a given one) to the end scale.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"

namespace Korvashane::Engine::Animations {

class ScaleAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::Transform>> {
public:
    struct Parameters {
        Platform::Vector3 EndScale;
        // Chooses StartScale over the captured scale; it is read at every update, so changing it
        // midway moves the running animation.
        bool OverrideStartScale = false;
        Platform::Vector3 StartScale;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    // Local scale taken once per play, so loops do not start from the previous cycle's result.
    Platform::Vector3 _startScale;
};

}  // namespace Korvashane::Engine::Animations
