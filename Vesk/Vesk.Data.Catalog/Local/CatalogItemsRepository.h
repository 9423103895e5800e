#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Database/IDatabase.h"
#include "Vesk/Vesk.Data.Catalog/ICatalogItemsRepository.h"
#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemFromCursorMapper.h"
#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemInfoFromCursorMapper.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

class CatalogItemsRepository final : public ICatalogItemsRepository {
public:
    CatalogItemsRepository(std::shared_ptr<Core::Database::IDatabase> database,
                           std::unique_ptr<CatalogItemFromCursorMapper> catalogItemFromCursorMapper,
                           std::unique_ptr<CatalogItemInfoFromCursorMapper> catalogItemInfoFromCursorMapper);

private:
    std::shared_ptr<Core::Database::IDatabase> _database;
    std::unique_ptr<CatalogItemFromCursorMapper> _catalogItemFromCursorMapper;
    std::unique_ptr<CatalogItemInfoFromCursorMapper> _catalogItemInfoFromCursorMapper;
};

}  // namespace Korvashane::Vesk::Data::Catalog::Local
