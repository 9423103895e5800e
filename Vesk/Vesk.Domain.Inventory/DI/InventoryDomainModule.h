/*
 * Keeps one provider per use case, set once in the constructor and returned unchanged by the
 * getters, so callers share a provider while the use cases it makes are their own. A provider may
 * outlive this object, because it holds the data modules itself.
 */
#pragma once
// The inventory use cases, made anew for each request. The pull is built as well, but no
// getter hands it out.
#include <memory>

#include "Vesk/Vesk.Data.Inventory/Local/DI/ILocalInventoryDataModule.h"
#include "Vesk/Vesk.Data.Inventory/Remote/DI/IRemoteInventoryDataModule.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"
#include "Vesk/Vesk.Domain.Inventory/IPullInventoryUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory::DI {

class InventoryDomainModule final : public IInventoryDomainModule {
public:
    // Both modules are required; a null one throws ArgumentNullException, named after the
    // parameter.
    InventoryDomainModule(const std::shared_ptr<Data::Inventory::Local::DI::ILocalInventoryDataModule>& localInventoryDataModule,
                          const std::shared_ptr<Data::Inventory::Remote::DI::IRemoteInventoryDataModule>& remoteInventoryDataModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IPushInventoryUseCase>>> GetPushInventoryUseCaseProvider() override {
        return _pushInventoryUseCaseProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<IMarkUserRecordsDirtyUseCase>>>
    GetMarkInventoryDirtyUseCaseProvider() override {
        return _markInventoryDirtyUseCaseProvider;
    }

private:
    // The fields name interfaces only, so that the concrete use cases are included in the .cpp
    // alone.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IPushInventoryUseCase>>> _pushInventoryUseCaseProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IPullInventoryUseCase>>> _pullInventoryUseCaseProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IMarkUserRecordsDirtyUseCase>>> _markInventoryDirtyUseCaseProvider;
};

}  // namespace Korvashane::Vesk::Domain::Inventory::DI
