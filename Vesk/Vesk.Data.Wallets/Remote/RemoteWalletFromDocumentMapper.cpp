#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWalletFromDocumentMapper.h"

#include <cstdint>

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

RemoteWallet RemoteWalletFromDocumentMapper::Map(const std::shared_ptr<Core::Cloud::IDocument>& document) {
    if (!document) throw Platform::ArgumentNullException("document");
    auto ownerId = document->GetValue("owner_id", "");
    auto currencyId = document->GetValue("currency_id", "");
    const bool isDirty = document->IsDirty() || ownerId.empty() || currencyId.empty();
    Core::Entities::Wallet wallet(std::move(ownerId), std::move(currencyId),
                                  document->GetValue("balance", std::int64_t{0}));
    return RemoteWallet(std::move(wallet), isDirty);
}

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
