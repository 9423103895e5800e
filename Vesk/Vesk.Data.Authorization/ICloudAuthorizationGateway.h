/*
 * Contract for starting the cloud, signing in and reading who is signed in. Initialize and
 * Authorize return tasks to be awaited, while the other calls answer directly.
 */
#pragma once
// The cloud sign-in in the framework's entities.
#include <optional>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthProfile.h"
#include "Vesk/Vesk.Core/Entities/CloudAuthToken.h"

namespace Korvashane::Vesk::Data::Authorization {

class ICloudAuthorizationGateway {
public:
    virtual ~ICloudAuthorizationGateway() = default;
    virtual bool IsInitialized() = 0;
    virtual Platform::Async::Task<bool> Initialize() = 0;
    virtual Platform::Async::Task<Core::Entities::CloudAuthToken> Authorize() = 0;
    virtual bool IsAuthorized() = 0;
    // Empty when there is no token, so callers must test the result before using it.
    virtual std::optional<Core::Entities::CloudAuthToken> GetAuthToken() = 0;
    virtual Core::Entities::CloudAuthProfile GetAuthProfile() = 0;
};

}  // namespace Korvashane::Vesk::Data::Authorization
