/*
 * Holds the fade settings and the starting colours, which are captured once per play and reused by
 * each cycle.
 */
#pragma once
// Fades the alpha of UI graphics, keeping their current red, green and blue.
#include <vector>

#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Graphic.h"

namespace Korvashane::Engine::Animations {

class UIAlphaAnimator
    : public Generic::BaseAnimation<std::vector<Platform::ObjectRef<Platform::UI::Graphic>>> {
public:
    struct Parameters {
        // Only the alpha is used; the red, green and blue given here have no effect.
        Platform::Color EndColorAlpha{0, 0, 0, 0};
        // Read with StartColorAlpha as a play begins, so changing either midway waits for the next
        // play.
        bool OverrideStartColorAlpha = false;
        Platform::Color StartColorAlpha{0, 0, 0, 0};
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override;
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    // Keeps whole colours, though the update reads only their alpha.
    std::vector<Platform::Color> _startColors;
};

}  // namespace Korvashane::Engine::Animations
