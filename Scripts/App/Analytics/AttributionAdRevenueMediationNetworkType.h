#pragma once
#include <cstdint>

namespace Korvashane::Tessaline::App::Analytics {

// Which mediation platform served an impression, as the attribution sink reports it.
enum class AttributionAdRevenueMediationNetworkType : std::int32_t {
    Other = 0,
    Mediation = 1,
};

}  // namespace Korvashane::Tessaline::App::Analytics
