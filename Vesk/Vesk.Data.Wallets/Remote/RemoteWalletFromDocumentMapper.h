#pragma once
// A wallet document to a RemoteWallet: missing ids read as empty, a missing balance as 0.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/IDocument.h"
#include "Vesk/Vesk.Core/DI/IMapper.h"
#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWallet.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

class RemoteWalletFromDocumentMapper final : public Core::IMapper<std::shared_ptr<Core::Cloud::IDocument>, RemoteWallet> {
public:
    RemoteWallet Map(const std::shared_ptr<Core::Cloud::IDocument>& document) override;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
