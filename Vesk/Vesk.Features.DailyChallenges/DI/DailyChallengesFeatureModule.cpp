/*
 * Wires the daily-challenges service from the modules it is handed. The constructor checks them
 * and puts a factory inside a single-instance provider. The factory's lambda resolves the fifteen
 * collaborators from the client, local-data and domain modules when it runs, not while this module
 * is being constructed.
 */
#include "Vesk/Vesk.Features.DailyChallenges/DI/DailyChallengesFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.DailyChallenges/DailyChallengesService.h"

namespace Korvashane::Vesk::Features::DailyChallenges::DI {

DailyChallengesFeatureModule::DailyChallengesFeatureModule(
    std::shared_ptr<Core::Database::IDatabaseCoreModule> databaseCoreModule,
    std::shared_ptr<Data::Client::DI::IClientDataModule> clientDataModule,
    std::shared_ptr<Data::DailyChallenges::Local::DI::ILocalDailyChallengesDataModule> localDataModule,
    std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule> localInventoryDataModule,
    std::shared_ptr<Domain::DailyChallenges::DI::IDailyChallengesDomainModule> domainModule,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inventoryDomainModule) {
    // All six modules are required, even the three the lambda does not use: a null inventory
    // module throws here and not at the first request for the service.
    if (!databaseCoreModule || !clientDataModule || !localDataModule || !localInventoryDataModule ||
        !domainModule || !inventoryDomainModule)
        throw Platform::ArgumentNullException("module");
    using Service = std::shared_ptr<IDailyChallengesService>;
    // [=] copies only the shared pointers the lambda names, so the client, local-data and domain
    // modules live as long as the factory does, while the other three are not held by it.
    _serviceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(
        std::make_shared<Core::Factory<Service>>([=]() -> Service {
            // The arguments follow the order of the service's constructor, but C++ leaves their
            // evaluation order open, so no Provide() call may rely on another having run first.
            return std::make_shared<DailyChallengesService>(
                localDataModule->GetLocalTransactionProvider()->Provide(),
                clientDataModule->GetClientGatewayProvider()->Provide(),
                localDataModule->GetLocalDcDaysResultsRepositoryProvider()->Provide(),
                localDataModule->GetLocalDcGameSavesRepositoryProvider()->Provide(),
                localDataModule->GetLocalDcMonthsResultsRepositoryProvider()->Provide(),
                domainModule->GetGetDcMonthsSummariesUseCaseProvider()->Provide(),
                domainModule->GetGetDcMonthSummaryUseCaseProvider()->Provide(),
                domainModule->GetPullDcDayResultUseCaseProvider()->Provide(),
                domainModule->GetPullDcDaysResultsUseCaseProvider()->Provide(),
                domainModule->GetPushDcDaysResultsUseCaseProvider()->Provide(),
                domainModule->GetPushDcGameSavesUseCaseProvider()->Provide(),
                domainModule->GetPushDcMonthsSummariesUseCaseProvider()->Provide(),
                localDataModule->GetLocalDcDayResultAuthenticatorProvider()->Provide(),
                localDataModule->GetLocalDcGameSaveAuthenticatorProvider()->Provide(),
                localDataModule->GetLocalDcMonthResultAuthenticatorProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Features::DailyChallenges::DI
