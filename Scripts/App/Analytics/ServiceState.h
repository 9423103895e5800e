/*
 * Tells how far an analytics service has got in starting up.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Tessaline::App::Analytics {

enum class ServiceState : std::int32_t {
    None = 0,
    Initializing = 1,
    Ready = 2,
};

}  // namespace Korvashane::Tessaline::App::Analytics
