#include "Vesk/Vesk.Data.Wallets/Remote/FillOutRemoteWalletDocumentDraftCommand.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

std::shared_ptr<Core::Cloud::IDocumentDraft> FillOutRemoteWalletDocumentDraftCommand::Execute(
    const FillOutRemoteWalletDocumentDraftCommandArgs& args) {
    auto draft = args.DocumentDraft;
    if (!draft) throw Platform::ArgumentNullException("DocumentDraft");
    draft->SetValue("owner_id", args.OwnerId);
    draft->SetValue("currency_id", args.CurrencyId);
    draft->SetValue("balance", args.Balance);
    return draft;
}

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
