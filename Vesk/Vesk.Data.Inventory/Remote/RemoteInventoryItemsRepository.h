/*
 * Keeps a user's inventory in the cloud, with one set of methods that work on their own and
 * another that work inside a transaction. For a read-merge-write, RunTransaction hands the body a
 * transaction; the body reads with GetRemoteInventoryItem, then writes with the
 * AddOrUpdateRemoteInventoryItems overload that takes the transaction.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core.Cloud/Storage/ICloudStorage.h"
#include "Vesk/Vesk.Data.Inventory/Remote/FillOutRemoteInventoryDocumentDraftCommand.h"
#include "Vesk/Vesk.Data.Inventory/Remote/IRemoteInventoryItemsRepository.h"
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItemFromDocumentMapper.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

class RemoteInventoryItemsRepository final : public IRemoteInventoryItemsRepository {
public:
    RemoteInventoryItemsRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                   std::unique_ptr<RemoteInventoryItemFromDocumentMapper> remoteInventoryItemMapper,
                                   std::unique_ptr<FillOutRemoteInventoryDocumentDraftCommand> fillOutCommand);

    // Writes outside any transaction, even when called from a transaction's body.
    Platform::Async::Task<> AddOrUpdateRemoteInventoryItems(const std::string& userId,
                                                            const std::vector<RemoteInventoryItem>& items) override;
    // Has no transactional counterpart: inside a transaction, items are read one by one by catalog
    // item id.
    Platform::Async::Task<std::vector<RemoteInventoryItem>> GetRemoteInventoryItems(const std::string& userId) override;
    Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) override;
    Platform::Async::Task<std::optional<RemoteInventoryItem>> GetRemoteInventoryItem(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, const std::string& catalogItemId) override;
    // Returns no task, since it only hands drafts to the transaction and awaits nothing.
    void AddOrUpdateRemoteInventoryItems(Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
                                         const std::vector<RemoteInventoryItem>& items) override;

private:
    // Shared by both writes, so they produce the same fields and document ids. It builds drafts
    // and sends nothing.
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> Drafts(const std::string& userId,
                                                                     const std::vector<RemoteInventoryItem>& items);

    // Shared with other owners, while the mapper and the command belong to this repository alone.
    // The constructor refuses a null for each of the three.
    std::shared_ptr<Core::Cloud::ICloudStorage> _cloudStorage;
    std::unique_ptr<RemoteInventoryItemFromDocumentMapper> _remoteInventoryItemMapper;
    std::unique_ptr<FillOutRemoteInventoryDocumentDraftCommand> _fillOutCommand;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
