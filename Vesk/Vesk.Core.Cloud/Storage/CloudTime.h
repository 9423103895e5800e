#pragma once
// Cloud field values for times.
#include <cstdint>

#include "Platform/Cloud/Value.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudTime {
public:
    // The server stores its own time of the write here. Raises VeskCloudException while the
    // cloud context is not alive.
    static Platform::Cloud::Value ServerTimestamp();
    // The cloud timestamp of a UTC instant in unix seconds.
    static Platform::Cloud::Value ToCloudTimestamp(std::int64_t timestamp);
};

}  // namespace Korvashane::Vesk::Core::Cloud
