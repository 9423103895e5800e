/*
 * Holds the two local collaborators that marking needs and passes the authenticator to the
 * repository along with the user id.
 */
#pragma once
// The user's inventory rows, marked to be pushed (see IMarkUserRecordsDirtyUseCase).
#include <memory>

#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory {

class MarkInventoryDirtyUseCase final : public IMarkUserRecordsDirtyUseCase {
public:
    MarkInventoryDirtyUseCase(std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> items,
                              std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> authenticator);

    // Returns a plain number and not a task, so the repository call has returned by the time the
    // caller goes on; the cloud is not contacted here.
    std::int32_t Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> _items;
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> _authenticator;
};

}  // namespace Korvashane::Vesk::Domain::Inventory
