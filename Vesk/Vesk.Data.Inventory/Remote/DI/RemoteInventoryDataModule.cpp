/*
 * Wires up the cloud inventory repository. The constructor only stores a provider around a
 * factory; the factory asks the cloud module for its storage and joins it with a new mapper and a
 * new draft command.
 */
#include "Vesk/Vesk.Data.Inventory/Remote/DI/RemoteInventoryDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItemsRepository.h"

namespace Korvashane::Vesk::Data::Inventory::Remote::DI {

RemoteInventoryDataModule::RemoteInventoryDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule) {
    // Checked here because the factory dereferences the module only later, far from the caller
    // that passed it.
    if (!cloudCoreModule) throw Platform::ArgumentNullException("cloudCoreModule");
    using Repository = std::shared_ptr<IRemoteInventoryItemsRepository>;
    // The factory holds its own copy of the shared pointer, so the cloud module stays alive as
    // long as the factory does.
    _remoteInventoryItemsRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([cloudCoreModule]() -> Repository {
            return std::make_shared<RemoteInventoryItemsRepository>(
                cloudCoreModule->GetCloudStorageProvider()->Provide(),
                std::make_unique<RemoteInventoryItemFromDocumentMapper>(),
                std::make_unique<FillOutRemoteInventoryDocumentDraftCommand>());
        }));
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote::DI
