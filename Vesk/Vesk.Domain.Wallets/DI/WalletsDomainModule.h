/*
 * Declares the module that hands out the balance edit through one provider, made in the
 * constructor and returned by the getter.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"
#include "Vesk/Vesk.Domain.Wallets/DI/IWalletsDomainModule.h"

namespace Korvashane::Vesk::Domain::Wallets::DI {

class WalletsDomainModule final : public IWalletsDomainModule {
public:
    explicit WalletsDomainModule(const std::shared_ptr<Data::Wallets::Local::DI::ILocalWalletsDataModule>& localWalletsDataModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IEditBalanceUseCase>>> GetEditBalanceUseCaseProvider() override {
        return _editBalanceUseCaseProvider;
    }

private:
    // Set in the constructor after the null check of its argument; callers share this provider,
    // not a use case.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IEditBalanceUseCase>>> _editBalanceUseCaseProvider;
};

}  // namespace Korvashane::Vesk::Domain::Wallets::DI
