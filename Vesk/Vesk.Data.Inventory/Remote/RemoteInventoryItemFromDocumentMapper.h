#pragma once
// An inventory document to a RemoteInventoryItem: missing ids read as empty, a missing
// amount as 1, missing times as 0.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

class RemoteInventoryItemFromDocumentMapper final
    : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteInventoryItem> {
public:
    RemoteInventoryItem Map(const std::shared_ptr<Core::Cloud::IDocument>& document) override;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
