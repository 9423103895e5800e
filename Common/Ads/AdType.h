/*
 * Gives the ad formats explicit 32-bit numbers, with 0 for none.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Common::Ads::Mediation {

enum class AdType : std::int32_t {
    None = 0,
    Interstitial = 1,
    Rewarded = 2,
    Banner = 3,
    Mrec = 4,  // medium rectangle, 300 x 250
};

}  // namespace Korvashane::Common::Ads::Mediation
