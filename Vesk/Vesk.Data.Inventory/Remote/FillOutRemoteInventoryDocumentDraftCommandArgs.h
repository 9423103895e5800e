/*
 * Bundles the draft to fill and the item to copy from, because the command's Execute takes one
 * argument object.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

struct FillOutRemoteInventoryDocumentDraftCommandArgs {
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    // The type is qualified because the member has the same name.
    Remote::RemoteInventoryItem RemoteInventoryItem;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
