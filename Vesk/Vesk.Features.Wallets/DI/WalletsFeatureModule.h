#pragma once
// Holds a single-instance provider of the wallets service; nothing asks it for one yet, so
// the service is never made.
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Client/DI/IClientDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"
#include "Vesk/Vesk.Data.Wallets/Remote/DI/IRemoteWalletsDataModule.h"
#include "Vesk/Vesk.Domain.Users/DI/IUsersDomainModule.h"
#include "Vesk/Vesk.Domain.Wallets/DI/IWalletsDomainModule.h"
#include "Vesk/Vesk.Features.Wallets/DI/IWalletsFeatureModule.h"
#include "Vesk/Vesk.Features.Wallets/IWalletsService.h"

namespace Korvashane::Vesk::Features::Wallets::DI {

class WalletsFeatureModule final : public IWalletsFeatureModule {
public:
    WalletsFeatureModule(const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
                         const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule,
                         const std::shared_ptr<Data::Wallets::Remote::DI::IRemoteWalletsDataModule>& remoteWalletsDataModule,
                         const std::shared_ptr<Domain::Wallets::DI::IWalletsDomainModule>& walletsDomainModule,
                         const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule);

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IWalletsService>>> _walletsServiceProvider;
};

}  // namespace Korvashane::Vesk::Features::Wallets::DI
