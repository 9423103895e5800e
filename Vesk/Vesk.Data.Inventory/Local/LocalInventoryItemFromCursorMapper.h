#pragma once
#include "Vesk/Vesk.Core.Database/ICursor.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Local {

// An inventory row joined with its catalog item.
class LocalInventoryItemFromCursorMapper final : public Core::IMapper<Core::Database::ICursor, LocalInventoryItem> {
public:
    LocalInventoryItem Map(const Core::Database::ICursor& cursor) override;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local
