/*
 * Progress of the cloud start: CloudManager moves from None to Connecting, then to Connected or
 * back to None.
 */
#pragma once
#include <cstdint>

namespace Korvashane::Vesk::Core::Cloud {

enum class CloudInitializationState : std::int32_t { None = 0, Connected = 1, Connecting = 2 };

}  // namespace Korvashane::Vesk::Core::Cloud
