#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Vesk/Vesk.Core.Cloud/Storage/ICloudTransaction.h"
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItem.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

class IRemoteInventoryItemsRepository {
public:
    virtual ~IRemoteInventoryItemsRepository() = default;
    // One document per catalog item in the user's inventory collection, merged, all in one
    // batch.
    virtual Platform::Async::Task<> AddOrUpdateRemoteInventoryItems(const std::string& userId,
                                                                    const std::vector<RemoteInventoryItem>& items) = 0;
    // Every document of the user's inventory collection, from the server.
    virtual Platform::Async::Task<std::vector<RemoteInventoryItem>> GetRemoteInventoryItems(
        const std::string& userId) = 0;

    // Read-merge-writes: `body` runs as one cloud transaction (ICloudStorage::RunTransaction).
    virtual Platform::Async::Task<> RunTransaction(
        std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) = 0;
    // The document of one catalog item, from the server; none when it does not exist.
    virtual Platform::Async::Task<std::optional<RemoteInventoryItem>> GetRemoteInventoryItem(
        Core::Cloud::ICloudTransaction& transaction, const std::string& userId, const std::string& catalogItemId) = 0;
    // Merged into the documents at the transaction's commit, after all its reads.
    virtual void AddOrUpdateRemoteInventoryItems(Core::Cloud::ICloudTransaction& transaction, const std::string& userId,
                                                 const std::vector<RemoteInventoryItem>& items) = 0;
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
