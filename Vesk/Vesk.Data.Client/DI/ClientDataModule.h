#pragma once
// The client gateway, one for the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"

namespace Korvashane::Vesk::Data::Client::DI {

class ClientDataModule final : public IClientDataModule {
public:
    explicit ClientDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IClientGateway>>> GetClientGatewayProvider() override {
        return _clientGatewayProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IClientGateway>>> _clientGatewayProvider;
};

}  // namespace Korvashane::Vesk::Data::Client::DI
