/*
 * Gives access to the attributes generator through a provider, so a caller can hold the provider
 * and ask for the gateway when it needs it.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Users/IUsersAttributesGeneratorGateway.h"

namespace Korvashane::Vesk::Data::Users::DI {

class IUsersDataModule {
public:
    virtual ~IUsersDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IUsersAttributesGeneratorGateway>>>
    GetUsersAttributesGeneratorGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::DI
