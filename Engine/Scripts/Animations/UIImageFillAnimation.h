/*
 * Settings for filling a list of images together; by default they go from empty (0) to full (1).
 */
#pragma once
// Fills images from the start fill to the end fill.
#include <vector>

#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Image.h"

namespace Korvashane::Engine::Animations {

class UIImageFillAnimation
    : public Generic::BaseAnimation<std::vector<Platform::ObjectRef<Platform::UI::Image>>> {
public:
    struct Parameters {
        float EndFill = 1;
        // Applied as given: the image's current fill is not consulted, so it jumps to this value
        // at progress 0.
        float StartFill = 0;
        bool OverrideFillDirection = false;
        // Read only while OverrideFillDirection is true, and only at init.
        bool FillClockwise = false;
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override;
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
};

}  // namespace Korvashane::Engine::Animations
