#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemAuthenticator.h"
#include "Vesk/Vesk.Data.Inventory/Local/ILocalInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Inventory/Remote/IRemoteInventoryItemsRepository.h"
#include "Vesk/Vesk.Domain.Inventory/IPullInventoryUseCase.h"

namespace Korvashane::Vesk::Domain::Inventory {

// Cloud items are stored clean, with this device's tokens, under the user of the path; an
// amount only raises a local row, also one holding changes not pushed yet, except a row whose
// token fails, which the cloud's amount replaces. Skipped: documents with unconfirmed writes
// or from the cache, and documents of another owner.
class PullInventoryUseCase final : public IPullInventoryUseCase {
public:
    PullInventoryUseCase(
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
