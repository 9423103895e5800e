#pragma once
// The one daily-challenges service, made on its first request with one use case of each
// kind, which it keeps for the run. The inventory modules are taken as the root passes them;
// the service needs nothing of them.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.DailyChallenges/Local/DI/ILocalDailyChallengesDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/ILocalInventoryDataModule.h"
#include "Vesk/Vesk.Domain.DailyChallenges/DI/IDailyChallengesDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Features.DailyChallenges/DI/IDailyChallengesFeatureModule.h"

namespace Korvashane::Vesk::Features::DailyChallenges::DI {

class DailyChallengesFeatureModule final : public IDailyChallengesFeatureModule {
public:
    DailyChallengesFeatureModule(
        std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
        std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
        std::shared_ptr<Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule> localDataModule,
        std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule> localInventoryDataModule,
        std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> domainModule,
        std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IDailyChallengesService>>>
    GetDailyChallengesServiceProvider() override {
        return _serviceProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IDailyChallengesService>>> _serviceProvider;
};

}  // namespace Korvashane::Vesk::Features::DailyChallenges::DI
