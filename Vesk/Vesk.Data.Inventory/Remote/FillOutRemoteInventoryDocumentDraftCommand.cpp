/*
 * Copies an inventory item into the named fields of a cloud document draft, the counterpart of
 * RemoteInventoryItemFromDocumentMapper.
 */
#include "Vesk/Vesk.Data.Inventory/Remote/FillOutRemoteInventoryDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Storage/CloudTime.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteInventoryDocumentDraftCommand::Execute(
    const FillOutRemoteInventoryDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft) throw Platform::ArgumentNullException("DocumentDraft");
    const auto& item = args.RemoteInventoryItem;
    // The field names must match those the mapper reads: were "amount" renamed only here, new
    // documents would read back with an amount of 1.
    draft->SetValue("owner_id", item.UserId());
    draft->SetValue("catalog_item_id", item.CatalogItemId());
    draft->SetValue("amount", item.Amount());
    draft->SetValue("created_at", Core::Cloud::CloudTime::ToCloudTimestamp(item.CreatedAt()));
    // The item's own UpdatedAt and IsDirty are not written.
    draft->SetValue("updated_at", Core::Cloud::CloudTime::ServerTimestamp());
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
