#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Core/Entities/CatalogItemInfo.h"

namespace Korvashane::Vesk::Data::Catalog::Local {

// A CATALOG_ITEMS_LOCALIZATIONS row.
class CatalogItemInfoFromCursorMapper final
    : public Core::IMapper<Core::Database::ICursor, Core::Entities::CatalogItemInfo> {
public:
    Core::Entities::CatalogItemInfo Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Catalog::Local
