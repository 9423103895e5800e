#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

#include "Vesk/Vesk.Core.Cloud/CloudContext.h"
#include "Vesk/Vesk.Core.Cloud/VeskCloudException.h"
#include "Vesk/Vesk.Core/Utils/UnixTime.h"

namespace Korvashane::Vesk::Core::Cloud {

Platform::Cloud::Value CloudTime::ServerTimestamp() {
    if (!CloudContext::IsAlive()) throw VeskCloudException("Cloud context is not alive!");
    return Platform::Cloud::Value::ServerTimestamp();
}

Platform::Cloud::Value CloudTime::ToCloudTimestamp(std::int64_t timestamp) {
    // Whole seconds all the way: the years 1 to 9999 do not fit a nanosecond system time.
    auto dateTime = UnixTime::GetDateTime(timestamp);
    return Platform::Cloud::Value(Platform::Cloud::Timestamp::FromUnixSeconds(dateTime.time_since_epoch().count()));
}

}  // namespace Korvashane::Vesk::Core::Cloud
