/*
 * Flies one pooled coin in three steps: out to a random point near the start, a short pause, then
 * on to the end point. Fly borrows the sprite from the pool and hands it back at the end, while
 * Move does the frame-by-frame work for both moving steps. The steps take 0.4, 0.1 and 0.5 of the
 * duration, so a flight of 1 s really lasts about 1 s.
 */
#include "Scripts/Features/Game/Rewards/CollectCoinAnimation.h"

#include <algorithm>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Scripts/Features/Game/Rewards/CoinProjectilePool.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

using Platform::Vector3;
using Korvashane::Engine::Extentions::MiscExtentions;

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Moves the coin over `seconds` of scaled time, the easing applied to the progress; `to` is read
// every frame.
template <typename To, typename Ease>
Platform::Routines::Routine Move(std::shared_ptr<Platform::GameObject> coin, Vector3 from, To to, float seconds,
                                 Ease ease) {
    float elapsed = 0;
    while (coin->IsAlive()) {
        // A zero or negative time counts as finished, which avoids the division and puts the coin
        // straight on its target.
        const float t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
        // Placed before the end test, so the last pass, with t at 1, still moves the coin onto its
        // target.
        coin->GetTransform().SetPosition(Lerp(from, to(), ease(t)));
        if (t >= 1)
            break;
        co_yield Platform::Routines::WaitForNextFrame{};
        elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
}

// By-value parameters keep the routine independent of the CollectCoinAnimation object, which is a
// temporary in the balance animation.
Platform::Routines::Routine Fly(float duration, Platform::ObjectRef<Platform::GameObject> handler,
                                Platform::ObjectRef<Platform::Transform> startPoint,
                                Platform::ObjectRef<Platform::Transform> endPoint) {
    auto pool = CoinProjectilePool::GetOrCreate();
    if (!handler || !startPoint || !endPoint || !pool)
        co_return;
    auto coin = pool->Pop(*handler);
    if (!coin)
        co_return;
    const Vector3 start = startPoint->Position();
    const float unit = CollectCoinAnimation::WorldUnit();
    const float max = CollectCoinAnimation::MaxPopOffset;
    const Vector3 middle{start.x + Platform::Random::Range(-max, max) * unit,
                         start.y + Platform::Random::Range(-max, max) * unit, start.z};
    coin->GetTransform().SetPosition(start);

    auto popOut = Move(coin, start, [middle] { return middle; }, 0.4f * duration,
                       [](float t) { return MiscExtentions::InterpolateAccelerateDeccelerate(t); });
    co_yield std::move(popOut);
    co_yield Platform::Routines::WaitForSeconds{0.1 * duration};
    // Remembers the last known end position, so the coin still has somewhere to go if the end
    // point disappears in flight.
    Vector3 last = endPoint ? endPoint->Position() : middle;
    auto target = [endPoint, &last] {
        if (endPoint)
            last = endPoint->Position();
        return last;
    };
    // Squaring makes the coin start slowly and speed up: halfway through the time it has covered a
    // quarter of the way.
    auto collect = Move(coin, middle, target, 0.5f * duration, [](float t) { return t * t; });
    co_yield std::move(collect);
    // Looked up again because the pool may have been destroyed during the flight.
    if (auto livePool = CoinProjectilePool::Instance())
        livePool->Push(coin);
}

}  // namespace

float CollectCoinAnimation::WorldUnit() {
    // A screen height of 1920 gives a unit of 192, so the pop-out offset is at most 76.8 on each
    // axis.
    return static_cast<float>(Platform::Screen::Height()) / 10.0f;
}

Platform::Routines::Routine CollectCoinAnimation::Execute() const {
    return Fly(_duration, _handler, _startPoint, _endPoint);
}

}  // namespace Korvashane::Tessaline::Features::Game
