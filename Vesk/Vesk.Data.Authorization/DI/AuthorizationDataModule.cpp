/*
 * Wires the authorization gateway to the cloud module. The constructor only builds a provider
 * around a factory; the gateway and its mappers are created when that factory runs.
 */
#include "Vesk/Vesk.Data.Authorization/DI/AuthorizationDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Authorization/CloudAuthorizationGateway.h"

namespace Korvashane::Vesk::Data::Authorization {

AuthorizationDataModule::AuthorizationDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule) {
    if (!cloudCoreModule) throw Platform::ArgumentNullException("cloudCoreModule");
    using Gateway = std::shared_ptr<ICloudAuthorizationGateway>;
    // The single-instance provider wraps the factory so that callers share one gateway instead of
    // each getting their own.
    _cloudAuthorizationGatewayProvider = std::make_shared<Core::SingleInstanceProvider<Gateway>>(
        std::make_shared<Core::Factory<Gateway>>([cloudCoreModule]() -> Gateway {
            // The lambda's copy of the pointer keeps the cloud module alive as long as the
            // factory. The module's own providers are asked only here, not while this module is
            // being constructed.
            return std::make_shared<CloudAuthorizationGateway>(cloudCoreModule->GetCloudManagerProvider()->Provide(),
                                                               cloudCoreModule->GetCloudAuthorizationProvider()->Provide(),
                                                               std::make_shared<CloudAuthTokenMapper>(),
                                                               std::make_shared<CloudAuthProfileMapper>());
        }));
}

}  // namespace Korvashane::Vesk::Data::Authorization
