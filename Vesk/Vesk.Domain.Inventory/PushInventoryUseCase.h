#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Inventory/Remote/IRemoteInventoryItemsRepository.h"
#include "Vesk/Vesk.Domain.Inventory/IPushInventoryUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory {

// The cloud is read before anything is sent: an item the cloud holds more of is not sent,
// its row takes the cloud's amount instead. The flags of the rows sent are cleared before the
// write; a write that fails marks them dirty again, unless they changed meanwhile, so they go
// with the next push. A row whose token fails is never sent.
class PushInventoryUseCase final : public IPushInventoryUseCase {
public:
    PushInventoryUseCase(
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> localRepository,
        std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> remoteRepository,
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
            localInventoryItemAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    // The user's dirty rows whose token verifies, or the ones whose token fails.
    std::vector<Data::Inventory::Local::LocalInventoryItem> DirtyRows(const std::string& userId, bool authentic) const;
    void RestoreDirtyFlags(const std::string& userId, const std::vector<Data::Inventory::Local::LocalInventoryItem>& rows);

    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> _localRepository;
    std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> _remoteRepository;
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
        _localInventoryItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Inventory
