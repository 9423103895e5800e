/*
 * Exposes the gateway's provider, which is built in the constructor and then handed out unchanged
 * by the getter.
 */
#pragma once
// The authorization gateway over the cloud module's manager and authorization, made once.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.Authorization/DI/IAuthorizationDataModule.h"

namespace Korvashane::Vesk::Data::Authorization {

class AuthorizationDataModule final : public IAuthorizationDataModule {
public:
    // A null module is refused at once with ArgumentNullException, not later when a gateway is
    // first asked for.
    explicit AuthorizationDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule);

    // Returns the same provider on each call, so its callers also share the gateway behind it.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ICloudAuthorizationGateway>>> GetCloudAuthorizationGatewayProvider() override {
        return _cloudAuthorizationGatewayProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<ICloudAuthorizationGateway>>> _cloudAuthorizationGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::Authorization
