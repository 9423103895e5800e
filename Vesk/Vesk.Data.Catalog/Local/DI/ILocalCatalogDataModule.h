#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Catalog/ICatalogItemsRepository.h"

namespace Korvashane::Vesk::Data::Catalog::Local::DI {

class ILocalCatalogDataModule {
public:
    virtual ~ILocalCatalogDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ICatalogItemsRepository>>>
    GetCatalogItemsRepositoryProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Catalog::Local::DI
