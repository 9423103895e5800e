#include "Vesk/Vesk.Features.Wallets/DI/WalletsFeatureModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Features.Wallets/WalletsService.h"

namespace Korvashane::Vesk::Features::Wallets::DI {

WalletsFeatureModule::WalletsFeatureModule(
    const std::shared_ptr<Data::Client::DI::IClientDataModule>& clientDataModule,
    const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule,
    const std::shared_ptr<Data::Wallets::Remote::DI::IRemoteWalletsDataModule>& remoteWalletsDataModule,
    const std::shared_ptr<Domain::Wallets::DI::IWalletsDomainModule>& walletsDomainModule,
    const std::shared_ptr<Domain::Users::DI::IUsersDomainModule>& usersDomainModule) {
    if (!clientDataModule) throw Platform::ArgumentNullException("clientDataModule");
    if (!localWalletsDataModule) throw Platform::ArgumentNullException("localWalletsDataModule");
    if (!remoteWalletsDataModule) throw Platform::ArgumentNullException("remoteWalletsDataModule");
    if (!walletsDomainModule) throw Platform::ArgumentNullException("walletsDomainModule");
    if (!usersDomainModule) throw Platform::ArgumentNullException("usersDomainModule");
    using Service = std::shared_ptr<IWalletsService>;
    _walletsServiceProvider = std::make_shared<Core::SingleInstanceProvider<Service>>(std::make_shared<Core::Factory<Service>>(
        [clientDataModule, localWalletsDataModule, remoteWalletsDataModule, walletsDomainModule,
         usersDomainModule]() -> Service {
            return std::make_shared<WalletsService>(
                clientDataModule->GetClientGatewayProvider()->Provide(),
                localWalletsDataModule->GetLocalWalletsRepositoryProvider()->Provide(),
                remoteWalletsDataModule->GetRemoteWalletsRepositoryProvider()->Provide(),
                usersDomainModule->GetPushClientWalletsUseCaseProvider()->Provide(),
                walletsDomainModule->GetEditBalanceUseCaseProvider()->Provide());
        }));
}

}  // namespace Korvashane::Vesk::Features::Wallets::DI
