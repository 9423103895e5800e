#pragma once
// Resizes a rectangle (its size delta) from its size (or a given one) to the end size.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/RectTransform.h"

namespace Korvashane::Engine::Animations {

class UISizeAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::RectTransform>> {
public:
    struct Parameters {
        Platform::Vector2 EndSize;
        bool OverrideStartSize = false;
        Platform::Vector2 StartSize;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override { return _target.IsAlive(); }
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    Platform::Vector2 _startSize;
};

}  // namespace Korvashane::Engine::Animations
