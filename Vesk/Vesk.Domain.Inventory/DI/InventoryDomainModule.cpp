/*
 * Builds the inventory use cases on demand: the constructor checks the two data modules and wraps
 * one factory lambda for each use case in a provider. A lambda asks the data modules for its
 * repositories and authenticator when it runs, so what a use case works on is fetched at request
 * time and not when this module is made. Push and pull draw on both modules, marking on the local
 * one alone.
 */
#include "Vesk/Vesk.Domain.Inventory/DI/InventoryDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.Inventory/MarkInventoryDirtyUseCase.h"
#include "Vesk/Vesk.Domain.Inventory/PullInventoryUseCase.h"
#include "Vesk/Vesk.Domain.Inventory/PushInventoryUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory::DI {

InventoryDomainModule::InventoryDomainModule(
    const std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule>& localInventoryDataModule,
    const std::shared_ptr<Data::Inventory::Remote::DI::IRemoteInventoryDataModule>& remoteInventoryDataModule) {
    // Checked here because the lambdas dereference the modules only later, when a use case is
    // requested, far from the caller that passed the null.
    if (!localInventoryDataModule) throw Platform::ArgumentNullException("localInventoryDataModule");
    if (!remoteInventoryDataModule) throw Platform::ArgumentNullException("remoteInventoryDataModule");
    // These are references, but the lambdas below capture them by value, which copies the shared
    // pointers: each provider keeps its modules alive without help from this object or the caller.
    const auto& local = localInventoryDataModule;
    const auto& remote = remoteInventoryDataModule;
    using Push = std::shared_ptr<IPushInventoryUseCase>;
    using Pull = std::shared_ptr<IPullInventoryUseCase>;
    _pushInventoryUseCaseProvider = std::make_shared<Core::Provider<Push>>([local, remote]() -> Push {
        return std::make_shared<PushInventoryUseCase>(
            local->GetLocalInventoryItemsRepositoryProvider()->Provide(),
            remote->GetRemoteInventoryItemsRepositoryProvider()->Provide(),
            local->GetLocalInventoryItemAuthenticatorProvider()->Provide());
    });
    _pullInventoryUseCaseProvider = std::make_shared<Core::Provider<Pull>>([local, remote]() -> Pull {
        return std::make_shared<PullInventoryUseCase>(
            local->GetLocalInventoryItemsRepositoryProvider()->Provide(),
            remote->GetRemoteInventoryItemsRepositoryProvider()->Provide(),
            local->GetLocalInventoryItemAuthenticatorProvider()->Provide());
    });
    using Mark = std::shared_ptr<IMarkUserRecordsDirtyUseCase>;
    // Only the local module is captured, since marking rows needs no cloud repository.
    _markInventoryDirtyUseCaseProvider = std::make_shared<Core::Provider<Mark>>([local]() -> Mark {
        return std::make_shared<MarkInventoryDirtyUseCase>(local->GetLocalInventoryItemsRepositoryProvider()->Provide(),
                                                           local->GetLocalInventoryItemAuthenticatorProvider()->Provide());
    });
}

}  // namespace Korvashane::Vesk::Domain::Inventory::DI
