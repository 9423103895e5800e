#include "Vesk/Vesk.Domain.Inventory/PushInventoryUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Inventory {

using Data::Inventory::Remote::RemoteInventoryItem;

PushInventoryUseCase::PushInventoryUseCase(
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

Platform::Async::Task<std::int32_t> PushInventoryUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    std::vector<std::string> sent;
    std::exception_ptr failure;
    try {
        std::vector<RemoteInventoryItem> items;
        for (const auto& row : _localRepository->GetDirtyLocalInventoryItems(userId)) {
            if (!row.IsDirty() || !_localInventoryItemAuthenticator->IsAuthentic(row))
                continue;
            const auto& item = row.InventoryItem();
            items.emplace_back(userId, item.CatalogItem().Id(), item.Amount(), item.CreatedAt(), item.UpdatedAt(), true);
            sent.push_back(item.CatalogItem().Id());
        }
        if (items.empty()) {
            Core::VLog::LogMessage("Nothing to push: all users inventory items are clean!");
            co_return 0;
        }
        _localRepository->SetLocalInventoryItemsDirty(userId, false);
        co_await _remoteRepository->AddOrUpdateRemoteInventoryItems(userId, items);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!sent.empty()) RestoreDirtyFlags(userId, sent);
    Core::VLog::LogPublicWarning("Push users inventory items error: " + Platform::DescribeException(failure));
    co_return -1;
}

void PushInventoryUseCase::RestoreDirtyFlags(const std::string& userId, const std::vector<std::string>& catalogItemIds) {
    try {
        _localRepository->SetLocalInventoryItemsDirty(userId, catalogItemIds, true);
    } catch (...) {
        Core::VLog::LogError(std::current_exception());
    }
}

}  // namespace Korvashane::Vesk::Domain::Inventory
