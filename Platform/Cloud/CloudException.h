#pragma once
// A failure reported by the cloud emulator, with the kind of failure a cloud service reports.
#include <string>

#include "Platform/Core/Exceptions.h"

namespace Platform::Cloud {

enum class CloudErrorCode {
    InvalidArgument,
    NotFound,
    PermissionDenied,
    Unauthenticated,
    Unavailable,
    // A transaction's commit refused because what it read has changed since.
    Aborted,
    DataLoss,
    Internal,
};

const char* ToString(CloudErrorCode code);

class CloudException : public Exception {
public:
    CloudException(CloudErrorCode code, const std::string& message)
        : Exception(std::string(ToString(code)) + ": " + message), _code(code) {}
    CloudErrorCode Code() const { return _code; }

private:
    CloudErrorCode _code;
};

}  // namespace Platform::Cloud
