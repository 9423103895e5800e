/*
 * Declares the module that holds one provider for the repository and one for the authenticator,
 * both set in the constructor.
 */
#pragma once
// The wallets repository and authenticator, one each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Wallets/Local/DI/ILocalWalletsDataModule.h"

namespace Korvashane::Vesk::Data::Wallets::Local::DI {

class LocalWalletsDataModule final : public ILocalWalletsDataModule {
public:
    // Throws ArgumentNullException when the database module is null, before any provider is built.
    explicit LocalWalletsDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletsRepository>>> GetLocalWalletsRepositoryProvider()
        override {
        // Returns the stored provider, so repeated calls share it and with it the single
        // repository instance.
        return _localWalletsRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletAuthenticator>>>
    GetLocalWalletAuthenticatorProvider() override {
        return _localWalletAuthenticatorProvider;
    }

private:
    // Typed by interface, so users of this header need not include the concrete repository or
    // authenticator.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletsRepository>>> _localWalletsRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalWalletAuthenticator>>>
        _localWalletAuthenticatorProvider;
};

}  // namespace Korvashane::Vesk::Data::Wallets::Local::DI
