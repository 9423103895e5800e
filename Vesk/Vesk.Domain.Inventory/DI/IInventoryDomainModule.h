#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Domain.Inventory/IPushInventoryUseCase.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory::DI {

class IInventoryDomainModule {
public:
    virtual ~IInventoryDomainModule() = default;
    // A new push on every request.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IPushInventoryUseCase>>> GetPushInventoryUseCaseProvider() = 0;
    // Marks the user's inventory to be pushed; a new one on every request.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IMarkUserRecordsDirtyUseCase>>>
    GetMarkInventoryDirtyUseCaseProvider() = 0;
};

}  // namespace Korvashane::Vesk::Domain::Inventory::DI
