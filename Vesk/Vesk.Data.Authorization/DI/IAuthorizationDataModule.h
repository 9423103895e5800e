/*
 * Lets other modules obtain the authorization gateway without depending on the class that
 * implements it.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Authorization/ICloudAuthorizationGateway.h"

namespace Korvashane::Vesk::Data::Authorization {

class IAuthorizationDataModule {
public:
    virtual ~IAuthorizationDataModule() = default;
    // Hands out a provider, not a gateway, so creation can wait until Provide is called.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ICloudAuthorizationGateway>>> GetCloudAuthorizationGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Authorization
