#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocumentDraft.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

struct FillOutRemoteWalletDocumentDraftCommandArgs {
    std::shared_ptr<Core::Cloud::IDocumentDraft> DocumentDraft;
    std::string OwnerId;
    std::string CurrencyId;
    std::int64_t Balance = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
