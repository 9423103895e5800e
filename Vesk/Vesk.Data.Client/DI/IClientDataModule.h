#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Client/IClientGateway.h"

namespace Korvashane::Vesk::Data::Client::DI {

class IClientDataModule {
public:
    virtual ~IClientDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IClientGateway>>> GetClientGatewayProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Client::DI
