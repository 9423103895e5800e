#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Data.Wallets/Remote/IRemoteWalletsRepository.h"
#include "Vesk/Vesk.Domain.Users/IPushUserWalletsUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// A write that fails marks the wallets it sent dirty again, so they go with the next push.
class PushUserWalletsUseCase final : public IPushUserWalletsUseCase {
public:
    PushUserWalletsUseCase(
        std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
        std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> remoteWalletsRepository,
        std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    void RestoreDirtyFlags(const std::string& userId, const std::vector<Data::Wallets::Local::LocalWallet>& sent);

    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> _localWalletsRepository;
    std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> _remoteWalletsRepository;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> _localWalletAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
