#pragma once
// Writes a wallet's fields into its draft and answers the same draft.
#include <memory>

#include "Vesk/Vesk.Core/DI/ICommand.h"
#include "Vesk/Vesk.Data.Wallets/Remote/FillOutRemoteWalletDocumentDraftCommandArgs.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

class FillOutRemoteWalletDocumentDraftCommand final
    : public Core::ICommand<std::shared_ptr<Core::Cloud::IDocumentDraft>, FillOutRemoteWalletDocumentDraftCommandArgs> {
public:
    std::shared_ptr<Core::Cloud::IDocumentDraft> Execute(const FillOutRemoteWalletDocumentDraftCommandArgs& args) override;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
