#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemsRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

CatalogItemsRepository::CatalogItemsRepository(
    std::shared_ptr<Core::Database::IDatabase> database,
    std::unique_ptr<CatalogItemFromCursorMapper> catalogItemFromCursorMapper,
    std::unique_ptr<CatalogItemInfoFromCursorMapper> catalogItemInfoFromCursorMapper)
    : _database(std::move(database)),
      _catalogItemFromCursorMapper(std::move(catalogItemFromCursorMapper)),
      _catalogItemInfoFromCursorMapper(std::move(catalogItemInfoFromCursorMapper)) {
    if (!_database)
        throw Platform::ArgumentNullException("database");
}

}  // namespace Korvashane::Vesk::Data::Catalog::Local
