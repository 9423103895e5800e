#pragma once
// The catalog repository, one for the framework, made on its first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Catalog/Local/DI/ILocalCatalogDataModule.h"

namespace Korvashane::Vesk::Data::Catalog::Local::DI {

class LocalCatalogDataModule final : public ILocalCatalogDataModule {
public:
    explicit LocalCatalogDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<ICatalogItemsRepository>>>
    GetCatalogItemsRepositoryProvider() override {
        return _catalogItemsRepositoryProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<ICatalogItemsRepository>>>
        _catalogItemsRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Catalog::Local::DI
