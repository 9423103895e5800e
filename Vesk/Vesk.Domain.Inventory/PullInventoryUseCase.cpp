#include "Vesk/Vesk.Domain.Inventory/PullInventoryUseCase.h"

#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Inventory {

using Data::Inventory::Local::LocalInventoryItemRawData;

PullInventoryUseCase::PullInventoryUseCase(
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> localRepository,
    std::shared_ptr<Data::Inventory::Remote::IRemoteInventoryItemsRepository> remoteRepository,
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> localInventoryItemAuthenticator)
    : _localRepository(std::move(localRepository)),
      _remoteRepository(std::move(remoteRepository)),
      _localInventoryItemAuthenticator(std::move(localInventoryItemAuthenticator)) {
    if (!_localRepository) throw Platform::ArgumentNullException("localRepository");
    if (!_remoteRepository) throw Platform::ArgumentNullException("remoteRepository");
    if (!_localInventoryItemAuthenticator)
        throw Platform::ArgumentNullException("localInventoryItemAuthenticator");
}

Platform::Async::Task<std::int32_t> PullInventoryUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto remoteItems = co_await _remoteRepository->GetRemoteInventoryItems(userId);

    std::set<std::string> dirty;
    for (const auto& row : _localRepository->GetDirtyLocalInventoryItems(userId))
        dirty.insert(row.InventoryItem().CatalogItem().Id());

    std::vector<LocalInventoryItemRawData> rows;
    for (const auto& item : remoteItems) {
        if (item.IsDirty()) continue;
        if (item.UserId() != userId) {
            Core::VLog::LogWarning("Pull inventory warning: the item '" + item.CatalogItemId() + "' of user '" + userId +
                                   "' names the owner '" + item.UserId() + "'; it is skipped.");
            continue;
        }
        if (dirty.contains(item.CatalogItemId())) continue;
        rows.emplace_back(userId, item.CatalogItemId(), item.Amount(),
                          _localInventoryItemAuthenticator->CreateToken(item.CatalogItemId(), item.Amount()),
                          item.CreatedAt(), item.UpdatedAt(), false);
    }
    _localRepository->AddOrUpdateLocalInventoryItems(rows);
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::Inventory
