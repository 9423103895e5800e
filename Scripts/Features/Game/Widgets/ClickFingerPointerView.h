/*
 * Holds the target and the offset from which LateUpdate works out the view's position.
 */
#pragma once
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/Vector3.h"
#include "Scripts/Features/Game/Views/View.h"

namespace Korvashane::Tessaline::Features::Game {

// The tutorial's pointing finger: follows a target transform with an offset.
class ClickFingerPointerView : public View {
public:
    ClickFingerPointerView() = default;
    ClickFingerPointerView(const ClickFingerPointerView&) = default;

    // Subtracted from the target's position: an offset y of 2 at scale 0.5 puts the view 1 unit
    // lower.
    void SetPositionOffset(Platform::Vector3 offset) { _positionOffset = offset; }
    // With null the view stays where it is.
    void SetTarget(Platform::Transform* target) { _target = target; }

protected:
    void LateUpdate() override;

private:
    Platform::Vector3 _positionOffset;
    Platform::ObjectRef<Platform::Transform> _target;
};

}  // namespace Korvashane::Tessaline::Features::Game
