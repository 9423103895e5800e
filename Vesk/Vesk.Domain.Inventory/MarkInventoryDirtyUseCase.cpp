/*
 * Marks a user's inventory rows by handing the whole job, in one call, to the local repository.
 */
#include "Vesk/Vesk.Domain.Inventory/MarkInventoryDirtyUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Inventory {

MarkInventoryDirtyUseCase::MarkInventoryDirtyUseCase(
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> items,
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> authenticator)
    : _items(std::move(items)), _authenticator(std::move(authenticator)) {
    // Tests the members, not the parameters, which are empty after the moves above.
    if (!_items || !_authenticator) throw Platform::ArgumentNullException("MarkInventoryDirtyUseCase");
}

std::int32_t MarkInventoryDirtyUseCase::Execute(const UserIdArgument& args) {
    _items->MarkAllLocalInventoryItemsDirty(args.UserId(), *_authenticator);
    // An exception from the repository passes to the caller instead of becoming another number.
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Inventory
