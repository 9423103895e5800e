/*
 * Gives each error code the fixed name that CloudException puts before its message, so NotFound
 * with "no account" reads "NotFound: no account".
 */
#include "Platform/Cloud/CloudException.h"

namespace Platform::Cloud {

const char* ToString(CloudErrorCode code) {
    switch (code) {
        case CloudErrorCode::InvalidArgument: return "InvalidArgument";
        case CloudErrorCode::NotFound: return "NotFound";
        case CloudErrorCode::PermissionDenied: return "PermissionDenied";
        case CloudErrorCode::Unauthenticated: return "Unauthenticated";
        case CloudErrorCode::Unavailable: return "Unavailable";
        case CloudErrorCode::Aborted: return "Aborted";
        case CloudErrorCode::DataLoss: return "DataLoss";
        case CloudErrorCode::Internal: return "Internal";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace Platform::Cloud
