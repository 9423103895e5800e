#pragma once
// Writes an item's fields into its draft, "updated_at" as the server's time of the write,
// and answers the same draft.
#include <memory>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Inventory/Remote/FillOutRemoteInventoryDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

class FillOutRemoteInventoryDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>, FillOutRemoteInventoryDocumentDraftCommandArgs> {
public:
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(const FillOutRemoteInventoryDocumentDraftCommandArgs& args) override;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
