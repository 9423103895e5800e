#include "Vesk/Vesk.Data.Catalog/Local/DI/LocalCatalogDataModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/DI/Factory.h"
#include "Vesk/Vesk.Core/DI/SingleInstanceProvider.h"
#include "Vesk/Vesk.Data.Catalog/Local/CatalogItemsRepository.h"

namespace Korvashane::Vesk::Data::Catalog::Local::DI {

LocalCatalogDataModule::LocalCatalogDataModule(
    const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule) {
    if (!databaseCoreModule)
        throw Platform::ArgumentNullException("databaseCoreModule");
    using Repository = std::shared_ptr<ICatalogItemsRepository>;
    _catalogItemsRepositoryProvider = std::make_shared<Core::SingleInstanceProvider<Repository>>(
        std::make_shared<Core::Factory<Repository>>([databaseCoreModule]() -> Repository {
            return std::make_shared<CatalogItemsRepository>(
                databaseCoreModule->GetDatabaseProvider()->Provide(),
                std::make_unique<CatalogItemFromCursorMapper>(),
                std::make_unique<CatalogItemInfoFromCursorMapper>());
        }));
}

}  // namespace Korvashane::Vesk::Data::Catalog::Local::DI
