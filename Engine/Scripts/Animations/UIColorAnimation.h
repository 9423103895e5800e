/*
 * Settings and state for fading a list of graphics to one common colour.
 */
#pragma once
// Changes the colour of UI graphics, all four channels.
#include <vector>

#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/Graphic.h"

namespace Korvashane::Engine::Animations {

class UIColorAnimation
    : public Generic::BaseAnimation<std::vector<Platform::ObjectRef<Platform::UI::Graphic>>> {
public:
    struct Parameters {
        // All channels are zero by default, so a fade left unset ends fully transparent.
        Platform::Color EndColor{0, 0, 0, 0};
        bool OverrideStartColor = false;
        Platform::Color StartColor{0, 0, 0, 0};
    };

    const Parameters& AnimationParams() const { return _animationParams; }
    // EndColor is read at every update, so a change made mid-run shows at once; the start settings
    // are only read at init.
    void SetAnimationParams(Parameters params) { _animationParams = params; }

protected:
    bool IsAnimationSettingsValid() const override;
    void OnAnimationInit() override;
    void OnAnimationUpdate(float progress) override;

private:
    Parameters _animationParams;
    // Captured at init and kept unchanged, so each update blends from the original colour.
    std::vector<Platform::Color> _startColors;
};

}  // namespace Korvashane::Engine::Animations
