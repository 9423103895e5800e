#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/ComponentRoutines.h"

namespace Korvashane::Tessaline::Features::Game {

// A blinking light: on for one delay, off for the next, while its object is active.
class LedView : public Platform::Component {
public:
    LedView() = default;
    LedView(const LedView&) = default;

    void SetParts(float switchDelay, Platform::ObjectRef<Platform::GameObject> activeIndicator) {
        _switchDelay = switchDelay;
        _activeIndicator = std::move(activeIndicator);
    }

protected:
    void OnEnable() override;

private:
    float _switchDelay = 0.5f;
    Platform::ObjectRef<Platform::GameObject> _activeIndicator;
    Platform::UI::ComponentRoutines _routines;
};

}  // namespace Korvashane::Tessaline::Features::Game
