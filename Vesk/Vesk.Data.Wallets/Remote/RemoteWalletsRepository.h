#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Data.Wallets/Remote/FillOutRemoteWalletDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Wallets/Remote/IRemoteWalletsRepository.h"
#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWalletFromDocumentMapper.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

class RemoteWalletsRepository final : public IRemoteWalletsRepository {
public:
    RemoteWalletsRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                            std::unique_ptr<FillOutRemoteWalletDocumentDraftCommand> fillOutCommand,
                            std::unique_ptr<RemoteWalletFromDocumentMapper> remoteWalletMapper);

    Platform::Async::Task<> AddOrUpdateRemoteWallets(const std::string& userId,
                                                     const std::vector<Core::Entities::Wallet>& wallets) override;

private:
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<FillOutRemoteWalletDocumentDraftCommand> _fillOutCommand;
    // Kept for the reads of wallet documents; no operation reads them yet.
    std::unique_ptr<RemoteWalletFromDocumentMapper> _remoteWalletMapper;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
