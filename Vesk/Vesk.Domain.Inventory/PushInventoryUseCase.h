#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Inventory/Remote/IRemoteInventoryItemsRepository.h"
#include "Vesk/Vesk.Domain.Inventory/IPushInventoryUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory {

// Every flag of the user is cleared before the write; a write that fails marks the rows it
// sent dirty again, so they go with the next push. A row whose token fails is never sent.
class PushInventoryUseCase final : public IPushInventoryUseCase {
public:
    PushInventoryUseCase(
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> localRepository,
        std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> remoteRepository,
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
            localInventoryItemAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    void RestoreDirtyFlags(const std::string& userId, const std::vector<std::string>& catalogItemIds);

    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> _localRepository;
    std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> _remoteRepository;
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
        _localInventoryItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Inventory
