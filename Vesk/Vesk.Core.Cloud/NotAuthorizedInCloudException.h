/*
 * Signals, with a fixed message, that a call needs a signed-in cloud user and there is none.
 */
#pragma once
#include "Vesk/Vesk.Core.Cloud/VeskCloudException.h"

namespace Korvashane::Vesk::Core::Cloud {

class NotAuthorizedInCloudException : public VeskCloudException {
public:
    NotAuthorizedInCloudException() : VeskCloudException("Not authorized in Cloud!") {}
};

}  // namespace Korvashane::Vesk::Core::Cloud
