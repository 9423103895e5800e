#pragma once
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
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
};

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
