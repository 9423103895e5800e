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
// its row takes the cloud's amount instead. Once the cloud has acknowledged the write, the flag
// of each row sent is cleared unless it changed meanwhile; a failed write leaves the rows
// dirty for the next push. A row whose token fails is never sent.
class PushInventoryUseCase final : public IPushInventoryUseCase {
public:
    PushInventoryUseCase(
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> localRepository,
        std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> remoteRepository,
        std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
            localInventoryItemAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> _localRepository;
    std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> _remoteRepository;
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator>
        _localInventoryItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Inventory
