/*
 * Joins the cloud manager, the cloud authorization and two mappers behind the gateway interface.
 * Initialization calls go to the manager and sign-in calls to the authorization, while tokens and
 * profiles are mapped to entities on the way out. The gateway keeps no sign-in state of its own,
 * so each call asks the cloud objects afresh.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Authorization/ICloudAuthorization.h"
#include "Vesk/Vesk.Core.Cloud/ICloudManager.h"
#include "Vesk/Vesk.Data.Authorization/CloudAuthProfileMapper.h"
#include "Vesk/Vesk.Data.Authorization/CloudAuthTokenMapper.h"
#include "Vesk/Vesk.Data.Authorization/ICloudAuthorizationGateway.h"

namespace Korvashane::Vesk::Data::Authorization {

// Catches nothing: the cloud layer's failures reach the caller unchanged.
class CloudAuthorizationGateway final : public ICloudAuthorizationGateway {
public:
    // None of the four may be null; the first one missing, in parameter order, is named in the
    // ArgumentNullException.
    CloudAuthorizationGateway(std::shared_ptr<Core::Cloud::ICloudManager> cloudManager,
                              std::shared_ptr<Core::Cloud::ICloudAuthorization> cloudAuthorization,
                              std::shared_ptr<CloudAuthTokenMapper> cloudAuthTokenMapper,
                              std::shared_ptr<CloudAuthProfileMapper> cloudAuthProfileMapper);

    bool IsInitialized() override { return _cloudManager->IsInitialized(); }
    // Hands back the manager's own task, so its result and its failure are what the caller awaits.
    // Nothing here prevents a second call from reaching the manager.
    Platform::Async::Task<bool> Initialize() override { return _cloudManager->Initialize(); }
    Platform::Async::Task<Core::Entities::CloudAuthToken> Authorize() override;
    bool IsAuthorized() override { return _cloudAuthorization->IsAuthorized(); }
    std::optional<Core::Entities::CloudAuthToken> GetAuthToken() override;
    // Unlike GetAuthToken, this has no empty answer: whatever profile the authorization returns is
    // mapped, with no check of IsAuthorized first.
    Core::Entities::CloudAuthProfile GetAuthProfile() override {
        return _cloudAuthProfileMapper->Map(_cloudAuthorization->GetAuthProfile());
    }

private:
    std::shared_ptr<Core::Cloud::ICloudManager> _cloudManager;
    std::shared_ptr<Core::Cloud::ICloudAuthorization> _cloudAuthorization;
    // Shared by Authorize and GetAuthToken, so both report a given cloud token in the same way.
    std::shared_ptr<CloudAuthTokenMapper> _cloudAuthTokenMapper;
    std::shared_ptr<CloudAuthProfileMapper> _cloudAuthProfileMapper;
};

}  // namespace Korvashane::Vesk::Data::Authorization
