#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemInfoFromCursorMapper.h"

#include "Vesk/Vesk.Core.Database/Scheme/CatalogItemsLocalizationsScheme.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

using Core::Database::Scheme::CatalogItemsLocalizationsScheme;

Core::Entities::CatalogItemInfo CatalogItemInfoFromCursorMapper::Map(const Core::Database::ICursor& cursor) {
    return Core::Entities::CatalogItemInfo(cursor.GetString(CatalogItemsLocalizationsScheme::CatalogItemId),
                                           cursor.GetString(CatalogItemsLocalizationsScheme::Title),
                                           cursor.GetString(CatalogItemsLocalizationsScheme::Description));
}

}  // namespace Korvashane::Vesk::Data::Catalog::Local
