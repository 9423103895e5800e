/*
 * Wires the inventory service to the catalog items repository without creating either: the
 * constructor only stores a provider wrapped around a factory.
 */
#include "Vesk/Vesk.Features.Inventory/DI/InventoryFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Inventory/InventoryService.h"

namespace Korvashane::Vesk::Features::Inventory::DI {

InventoryFeatureModule::InventoryFeatureModule(
    const std::shared_ptr<Data::Catalog::Local::DI::ILocalCatalogDataModule>& localCatalogDataModule) {
    // Checked now because the factory below uses the module later without a check.
    if (!localCatalogDataModule) throw Platform::ArgumentNullException("localCatalogDataModule");
    using Service = std::shared_ptr<IInventoryService>;
    _inventoryServiceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(
        std::make_shared<Core::Factory<Service>>([localCatalogDataModule]() -> Service {
            // The lambda holds its own shared pointer, so the catalog module stays alive as long
            // as the factory does. The repository is requested only when this body runs.
            return std::make_shared<InventoryService>(localCatalogDataModule->GetCatalogItemsRepositoryProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Features::Inventory::DI
