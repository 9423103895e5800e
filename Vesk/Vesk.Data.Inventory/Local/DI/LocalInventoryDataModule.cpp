/*
 * Builds the two inventory providers in the constructor. Each pairs a factory lambda with a
 * single-instance provider. The repository's factory fetches the database from the core module
 * when it runs, while the authenticator's needs no dependency.
 */
#include "Vesk/Vesk.Data.Inventory/Local/DI/LocalInventoryDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/LocalInventoryItemsRepository.h"

namespace Korvashane::Vesk::Data::Inventory::Local::DI {

LocalInventoryDataModule::LocalInventoryDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    // Checked here so that a missing module fails at construction and not later, inside the
    // repository factory.
    if (!databaseCoreModule) throw Platform::ArgumentNullException("databaseCoreModule");
    using Repository = std::shared_ptr<ILocalInventoryItemsRepository>;
    // The lambda copies the shared pointer, though the parameter is a reference, so the core
    // module stays alive as long as the factory does.
    _localInventoryItemsRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([databaseCoreModule]() -> Repository {
            return std::make_shared<LocalInventoryItemsRepository>(databaseCoreModule->GetDatabaseProvider()->Provide(),
                                                                   std::make_unique<LocalInventoryItemFromCursorMapper>());
        }));
    using Authenticator = std::shared_ptr<ILocalInventoryItemAuthenticator>;
    _localInventoryItemAuthenticatorProvider = std::make_shared<Core::SingleInstanceProvider<Authenticator>>(
        std::make_shared<Core::Factory<Authenticator>>(
            []() -> Authenticator { return std::make_shared<LocalInventoryItemAuthenticator>(); }));
}

}  // namespace Korvashane::Vesk::Data::Inventory::Local::DI
