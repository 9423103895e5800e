/*
 * Wires the balance edit to the local wallet data: the constructor stores a provider whose factory
 * takes the repository and the authenticator from the data module when it runs, not when this
 * module is built.
 */
#include "Vesk/Vesk.Domain.Wallets/DI/WalletsDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Provider.h"
#include "Vesk/Vesk.Domain.Wallets/EditBalanceUseCase.h"

namespace Korvashane::Vesk::Domain::Wallets::DI {

WalletsDomainModule::WalletsDomainModule(
    const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule) {
    if (!localWalletsDataModule) throw Platform::ArgumentNullException("localWalletsDataModule");
    using UseCase = std::shared_ptr<IEditBalanceUseCase>;
    // The factory captures the shared pointer by value, so the data module lives at least as long
    // as this provider.
    _editBalanceUseCaseProvider =
        std::make_shared<Core::Provider<UseCase>>([localWalletsDataModule]() -> UseCase {
            return std::make_shared<EditBalanceUseCase>(
                localWalletsDataModule->GetLocalWalletsRepositoryProvider()->Provide(),
                localWalletsDataModule->GetLocalWalletAuthenticatorProvider()->Provide());
        });
}

}  // namespace Korvashane::Vesk::Domain::Wallets::DI
