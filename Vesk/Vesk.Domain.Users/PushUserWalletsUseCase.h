#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Data.Wallets/Remote/IRemoteWalletsRepository.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// The flags of the wallets sent are cleared once the cloud has acknowledged the write, unless
// a balance changed meanwhile; a write that fails leaves them dirty for the next push.
class PushUserWalletsUseCase final : public IPushUserWalletsUseCase {
public:
    PushUserWalletsUseCase(
        std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
        std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> remoteWalletsRepository,
        std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> _localWalletsRepository;
    std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> _remoteWalletsRepository;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> _localWalletAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
