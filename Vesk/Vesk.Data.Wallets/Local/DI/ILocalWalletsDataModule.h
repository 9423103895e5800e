/*
 * Declares the module interface through which other code obtains the local wallets repository and
 * authenticator, handing out providers rather than the objects themselves, so implementations can
 * put off creating them.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"

namespace Korvashane::Vesk::Data::Wallets::Local::DI {

class ILocalWalletsDataModule {
public:
    virtual ~ILocalWalletsDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletsRepository>>>
    GetLocalWalletsRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletAuthenticator>>>
    GetLocalWalletAuthenticatorProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local::DI
