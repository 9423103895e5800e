/*
 * Wires up the local wallets repository and authenticator. The constructor only builds providers,
 * each wrapping a factory; the objects are made when a provider first runs its factory.
 */
#include "Vesk/Vesk.Data.Wallets/Local/DI/LocalWalletsDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/LocalWalletsRepository.h"

namespace Korvashane::Vesk::Data::Wallets::Local::DI {

LocalWalletsDataModule::LocalWalletsDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule) throw Platform::ArgumentNullException("databaseCoreModule");
    using Repository = std::shared_ptr<ILocalWalletsRepository>;
    // The lambda captures the database module by value, which keeps it alive as long as the
    // factory. The database itself is requested inside the lambda, so constructing this module
    // does not ask for it.
    _localWalletsRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([databaseCoreModule]() -> Repository {
            return std::make_shared<LocalWalletsRepository>(databaseCoreModule->GetDatabaseProvider()->Provide(),
                                                            std::make_unique<LocalWalletFromCursorMapper>());
        }));
    using Authenticator = std::shared_ptr<ILocalWalletAuthenticator>;
    // The authenticator takes no dependencies, so its factory captures nothing.
    _localWalletAuthenticatorProvider = std::make_shared<Core::SingleInstanceProvider<Authenticator>>(
        std::make_shared<Core::Factory<Authenticator>>(
            []() -> Authenticator { return std::make_shared<LocalWalletAuthenticator>(); }));
}

}  // namespace Korvashane::Vesk::Data::Wallets::Local::DI
