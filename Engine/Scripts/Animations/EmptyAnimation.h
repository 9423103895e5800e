#pragma once
// A timed pause of the curve's length and the delays; touches nothing.
#include "Engine/Scripts/Animations/Generic/BaseAnimation.h"
#include "Platform/Core/ObjectRef.h"

namespace Korvashane::Engine::Animations {

class EmptyAnimation : public Generic::BaseAnimation<Platform::ObjectRef<Platform::GameObject>> {
protected:
    bool IsAnimationSettingsValid() const override { return true; }
};

}  // namespace Korvashane::Engine::Animations
