/*
 * Contract for signing in to the cloud: Authorize works asynchronously and yields a token, while
 * the other calls return their results directly.
 */
#pragma once
#include <optional>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/AuthProfile.h"
#include "Vesk/Vesk.Core.Cloud/Authorization/AuthToken.h"

namespace Korvashane::Vesk::Core::Cloud {

class ICloudAuthorization {
public:
    virtual ~ICloudAuthorization() = default;
    virtual bool IsAuthorized() = 0;
    virtual Platform::Async::Task<AuthToken> Authorize() = 0;
    // The optional lets an implementation report that there is no token.
    virtual std::optional<AuthToken> GetAuthToken() = 0;
    // Raises CloudNotInitializedException, then NotAuthorizedInCloudException.
    virtual AuthProfile GetAuthProfile() = 0;
};

}  // namespace Korvashane::Vesk::Core::Cloud
