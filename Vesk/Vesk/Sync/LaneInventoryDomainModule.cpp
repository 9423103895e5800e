/*
 * Puts the inventory push on the lane under its own kind, keyed by user id, and takes over the
 * mark-dirty provider unchanged.
 */
#include "Vesk/Vesk/Sync/LaneInventoryDomainModule.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Sync/LaneCommand.h"
#include "Vesk/Vesk/Sync/LaneKeys.h"

namespace Korvashane::Vesk::Sync {

LaneInventoryDomainModule::LaneInventoryDomainModule(
    std::shared_ptr<Core::Sync::SyncLane> lane,
    std::shared_ptr<Domain::Inventory::DI::IInventoryDomainModule> inner) {
    if (!lane || !inner)
        throw Platform::ArgumentNullException("LaneInventoryDomainModule");
    _markDirty = inner->GetMarkInventoryDirtyUseCaseProvider();
    // This is the last use of lane, so it can be moved; the null check has to come before it.
    _push = Core::Sync::PushOnLane<Domain::Inventory::IPushInventoryUseCase>(
        std::move(lane), inner->GetPushInventoryUseCaseProvider(), "inventory", LaneKeys::OfUser);
}

}  // namespace Korvashane::Vesk::Sync
