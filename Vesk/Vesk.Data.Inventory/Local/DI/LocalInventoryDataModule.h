/*
 * Declares the module: the constructor builds both providers from the database core module, and
 * the getters only pass them on.
 */
#pragma once
// The inventory repository and authenticator, one each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Inventory/Local/DI/ILocalInventoryDataModule.h"

namespace Korvashane::Vesk::Data::Inventory::Local::DI {

class LocalInventoryDataModule final : public ILocalInventoryDataModule {
public:
    // Throws ArgumentNullException on a null module; explicit keeps a module pointer from
    // converting silently.
    explicit LocalInventoryDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemsRepository>>>
    GetLocalInventoryItemsRepositoryProvider() override {
        // Copies the shared pointer, so the provider can outlive this module.
        return _localInventoryItemsRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemAuthenticator>>>
    GetLocalInventoryItemAuthenticatorProvider() override {
        return _localInventoryItemAuthenticatorProvider;
    }

private:
    // Set once in the constructor; no method replaces it, so repeated requests reach the same
    // provider.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemsRepository>>>
        _localInventoryItemsRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalInventoryItemAuthenticator>>>
        _localInventoryItemAuthenticatorProvider;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Local::DI
