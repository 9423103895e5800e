/*
 * Gives access to the Facebook gateway through a provider, so callers depend on the interface and
 * not on how it is made.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Facebook/IFacebookGateway.h"

namespace Korvashane::Vesk::Data::Facebook::DI {

class IFacebookDataModule {
public:
    virtual ~IFacebookDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IFacebookGateway>>>
    GetFacebookGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Facebook::DI
