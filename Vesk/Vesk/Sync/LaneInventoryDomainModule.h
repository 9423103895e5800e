/*
 * Stands in for the inner inventory module behind the same interface, so a caller fetches the push
 * without having to know about the lane.
 */
#pragma once
// The inventory push on the device's lane.
#include <memory>

#include "Vesk/Vesk.Core/Sync/SyncLane.h"
#include "Vesk/Vesk.Domain.Inventory/DI/IInventoryDomainModule.h"

namespace Korvashane::Vesk::Sync {

class LaneInventoryDomainModule final : public Domain::Inventory::DI::IInventoryDomainModule {
public:
    // Throws ArgumentNullException if either pointer is null. Both providers are taken from inner
    // here, and inner itself is not stored.
    LaneInventoryDomainModule(std::shared_ptr<Core::Sync::SyncLane> lane,
                              std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inner);

    std::shared_ptr<Core::IProvider<std::shared_ptr<Domain::Inventory::IPushInventoryUseCase>>>
    GetPushInventoryUseCaseProvider() override {
        return _push;
    }

    // Marking is local: nothing of it waits for the lane.
    std::shared_ptr<Core::IProvider<std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase>>>
    GetMarkInventoryDirtyUseCaseProvider() override {
        return _markDirty;
    }

private:
    // Set once in the constructor and only read afterwards, so each getter call hands out the same
    // provider.
    std::shared_ptr<Core::IProvider<std::shared_ptr<Domain::Inventory::IPushInventoryUseCase>>> _push;
    std::shared_ptr<Core::IProvider<std::shared_ptr<Domain::IMarkUserRecordsDirtyUseCase>>> _markDirty;
};

}  // namespace Korvashane::Vesk::Sync
