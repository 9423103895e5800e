/*
 * Reads a cloud document back into an inventory item, by the field names that
 * FillOutRemoteInventoryDocumentDraftCommand writes.
 */
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItemFromDocumentMapper.h"

#include <cstdint>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

RemoteInventoryItem RemoteInventoryItemFromDocumentMapper::Map(const std::shared_ptr<Core::Cloud::IDocument>& document) {
    if (!document) throw Platform::ArgumentNullException("document");
    // IsDirty comes from the state of the document itself, not from a stored field, so it has no
    // fallback value here.
    return RemoteInventoryItem(document->GetValue("owner_id", ""), document->GetValue("catalog_item_id", ""),
                               document->GetValue("amount", std::int32_t{1}), document->GetTimestamp("created_at", 0),
                               document->GetTimestamp("updated_at", 0), document->IsDirty());
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
