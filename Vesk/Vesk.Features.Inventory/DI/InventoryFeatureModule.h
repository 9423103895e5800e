#pragma once
// Holds a single-instance provider of the inventory service; nothing asks it for one yet,
// so the service is never made.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Catalog/Local/DI/ILocalCatalogDataModule.h"
#include "Vesk/Vesk.Features.Inventory/DI/IInventoryFeatureModule.h"
#include "Vesk/Vesk.Features.Inventory/IInventoryService.h"

namespace Korvashane::Vesk::Features::Inventory::DI {

class InventoryFeatureModule final : public IInventoryFeatureModule {
public:
    explicit InventoryFeatureModule(const std::shared_ptr<Data::Catalog::Local::DI::ILocalCatalogDataModule>& localCatalogDataModule);

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IInventoryService>>> _inventoryServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Inventory::DI
