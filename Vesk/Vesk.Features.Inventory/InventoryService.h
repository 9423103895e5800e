#pragma once
// Holds the backend catalog for the inventory feature; nothing calls it yet.
#include <memory>

#include "Vesk/Vesk.Data.Catalog/ICatalogItemsRepository.h"
#include "Vesk/Vesk.Features.Inventory/IInventoryService.h"

namespace Korvashane::Vesk::Features::Inventory {

class InventoryService final : public IInventoryService {
public:
    explicit InventoryService(std::shared_ptr<Data::Catalog::ICatalogItemsRepository> catalogItemsRepository)
        : _catalogItemsRepository(std::move(catalogItemsRepository)) {}

private:
    std::shared_ptr<Data::Catalog::ICatalogItemsRepository> _catalogItemsRepository;
};

}  // namespace Korvashane::Vesk::Features::Inventory
