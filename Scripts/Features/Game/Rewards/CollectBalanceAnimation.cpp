/*
 * Plays a balance gain by launching coins and a text counter side by side on the handler view. The
 * coins are separate routines with random flight times, and the longest one sets the timing of the
 * counter and of this routine's end. With no gain no coins fly, and the text just moves to the
 * result.
 */
#include "Scripts/Features/Game/Rewards/CollectBalanceAnimation.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scripts/Extentions/MiscExtentions.h"
#include "Engine/Scripts/Localizations/LocalizationsExtentions.h"
#include "Platform/Core/Random.h"
#include "Scripts/Features/Game/Rewards/CollectCoinAnimation.h"

namespace Korvashane::Tessaline::Features::Game {

namespace {

using Korvashane::Engine::Extentions::MiscExtentions;
using Korvashane::Engine::Localizations::LocalizationsExtentions;

// A free function with by-value parameters, so the routine keeps its own references and can
// outlive the CollectBalanceAnimation that started it.
Platform::Routines::Routine Run(Platform::ObjectRef<View> handler, Platform::ObjectRef<Platform::GameObject> content,
                                Platform::ObjectRef<Platform::Transform> startPoint,
                                Platform::ObjectRef<Platform::Transform> endPoint,
                                Platform::ObjectRef<Platform::UI::Text> balanceText, std::int32_t start,
                                std::int32_t result) {
    if (!handler)
        co_return;
    // Widened before subtracting, since the gap between two 32-bit balances may not fit in 32
    // bits.
    const std::int64_t difference = static_cast<std::int64_t>(result) - start;
    float longest = 0;
    if (difference > 0) {
        // One coin for each unit gained, up to the limit: a gain of 30 sends 30 coins, a gain of
        // 500 sends 50.
        const auto coins = std::clamp<std::int64_t>(difference, 1, CollectBalanceAnimation::MaxCoins);
        for (std::int64_t i = 0; i < coins; ++i) {
            const float flight = Platform::Random::Range(CollectBalanceAnimation::MinFlight, CollectBalanceAnimation::MaxFlight);
            longest = std::max(longest, flight);
            handler->StartRoutine(CollectCoinAnimation(flight, content, startPoint, endPoint).Execute());
        }
    }
    // The counter waits until 70% of the longest flight and ends 0.2 s after it: for 1.2 s it
    // starts at 0.84 s, runs 0.56 s and ends at 1.4 s.
    const float delay = 0.7f * longest;
    handler->StartContinuesAction(longest - delay + 0.2f, delay, [balanceText, start, difference](float progress) {
        if (!balanceText)
            return;
        const double eased = std::clamp(MiscExtentions::InterpolateAccelerateDeccelerate(progress), 0.0f, 1.0f);
        // Halves go to the even neighbour, as the counter has always rounded.
        const auto value = static_cast<std::int64_t>(std::nearbyint(start + eased * static_cast<double>(difference)));
        balanceText->SetText(LocalizationsExtentions::ToReadableNumber(value));
    });
    if (longest > 0)
        co_yield Platform::Routines::WaitForSeconds{longest};
}

}  // namespace

Platform::Routines::Routine CollectBalanceAnimation::Execute(std::int32_t startBalance, std::int32_t resultBalance) const {
    return Run(_handler, _content, _startPoint, _endPoint, _balanceText, startBalance, resultBalance);
}

}  // namespace Korvashane::Tessaline::Features::Game
