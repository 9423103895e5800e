#pragma once
// The base of every failure of the backend's cloud layer.
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Core::Cloud {

class VeskCloudException : public Platform::Exception {
public:
    VeskCloudException() : Platform::Exception("Exception of type 'Korvashane.Vesk.Core.Cloud.VeskCloudException' was thrown.") {}
    explicit VeskCloudException(const std::string& message) : Platform::Exception(message) {}
};

}  // namespace Korvashane::Vesk::Core::Cloud
