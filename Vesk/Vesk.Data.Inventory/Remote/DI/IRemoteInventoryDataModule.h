/*
 * Lets other code obtain the cloud inventory repository through a provider, so that it depends on
 * this interface and not on the classes that build the repository.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Inventory/Remote/IRemoteInventoryItemsRepository.h"

namespace Korvashane::Vesk::Data::Inventory::Remote::DI {

class IRemoteInventoryDataModule {
public:
    virtual ~IRemoteInventoryDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteInventoryItemsRepository>>>
    GetRemoteInventoryItemsRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote::DI
