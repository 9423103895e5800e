#pragma once
// One flying coin: it pops out of the start point to a point near it, pauses, then speeds to
// the end point (followed as it moves) and goes back into the pool.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Transform.h"
#include "Platform/Routines/Routine.h"

namespace Korvashane::Tessaline::Features::Game {

class CollectCoinAnimation {
public:
    // The pop-out offset, in world units; a world unit is a tenth of the screen's height.
    static constexpr float MaxPopOffset = 0.4f;

    CollectCoinAnimation(float duration, Platform::ObjectRef<Platform::GameObject> handler,
                         Platform::ObjectRef<Platform::Transform> startPoint,
                         Platform::ObjectRef<Platform::Transform> endPoint)
        : _duration(duration), _handler(std::move(handler)), _startPoint(std::move(startPoint)),
          _endPoint(std::move(endPoint)) {}

    // Ends at once when the holder or a point is gone.
    Platform::Routines::Routine Execute() const;

    static float WorldUnit();

private:
    float _duration;
    Platform::ObjectRef<Platform::GameObject> _handler;
    Platform::ObjectRef<Platform::Transform> _startPoint;
    Platform::ObjectRef<Platform::Transform> _endPoint;
};

}  // namespace Korvashane::Tessaline::Features::Game
