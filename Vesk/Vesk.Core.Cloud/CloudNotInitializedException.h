/*
 * Signals, with a fixed message, that the cloud has not been started; a handler for
 * VeskCloudException catches it too.
 */
#pragma once
#include "Vesk/Vesk.Core.Cloud/VeskCloudException.h"

namespace Korvashane::Vesk::Core::Cloud {

class CloudNotInitializedException : public VeskCloudException {
public:
    CloudNotInitializedException() : VeskCloudException("Cloud is not initialized!") {}
};

}  // namespace Korvashane::Vesk::Core::Cloud
