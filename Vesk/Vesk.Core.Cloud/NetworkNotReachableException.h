#pragma once
// Raised by cloud reads while the device has no network.
#include "Vesk/Vesk.Core.Cloud/VeskCloudException.h"

namespace Korvashane::Vesk::Core::Cloud {

class NetworkNotReachableException : public VeskCloudException {
public:
    NetworkNotReachableException()
        : VeskCloudException("Exception of type 'Korvashane.Vesk.Core.Cloud.NetworkNotReachableException' was thrown.") {}
};

}  // namespace Korvashane::Vesk::Core::Cloud
