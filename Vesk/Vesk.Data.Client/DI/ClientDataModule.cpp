#include "Vesk/Vesk.Data.Client/DI/ClientDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Client/ClientGateway.h"

namespace Korvashane::Vesk::Data::Client::DI {

ClientDataModule::ClientDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    using Gateway = std::shared_ptr<IClientGateway>;
    _clientGatewayProvider = std::make_shared<Core::SingleInstanceProvider<Gateway>>(
        std::make_shared<Core::Factory<Gateway>>([databaseCoreModule]() -> Gateway {
            return std::make_shared<ClientGateway>(databaseCoreModule->GetDatabaseProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Data::Client::DI
