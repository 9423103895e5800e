/*
 * Builds a catalog item from the cursor by reading four text columns by their scheme names.
 */
#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/CatalogItemsScheme.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

using Core::Database::Scheme::CatalogItemsScheme;

Core::Entities::CatalogItem CatalogItemFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    auto id = cursor.GetString(CatalogItemsScheme::Id);
    auto itemClass = cursor.GetString(CatalogItemsScheme::Class);
    auto family = cursor.GetString(CatalogItemsScheme::Family);
    auto path = cursor.GetString(CatalogItemsScheme::Path);
    // The constructor takes the path second, ahead of class and family, unlike the order of the
    // reads above. All four are strings, so a swap would still compile.
    return Core::Entities::CatalogItem(std::move(id), std::move(path), std::move(itemClass),
                                       std::move(family));
}

}  // namespace Korvashane::Vesk::Data::Catalog::Local
