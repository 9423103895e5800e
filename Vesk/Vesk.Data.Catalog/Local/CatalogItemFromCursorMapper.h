/*
 * Declares the mapper that turns a database cursor into a catalog item.
 */
#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/CatalogItem.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

// A CATALOG_ITEMS row.
class CatalogItemFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::CatalogItem> {
public:
    // Only reads from the cursor; moving it from row to row is left to the caller.
    Core::Entities::CatalogItem Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Catalog::Local
