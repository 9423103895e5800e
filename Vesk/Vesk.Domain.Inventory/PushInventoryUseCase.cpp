#include "Vesk/Vesk.Domain.Inventory/PushInventoryUseCase.h"

#include <map>
#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Inventory {

using Data::Inventory::Local::LocalInventoryItem;
using Data::Inventory::Local::LocalInventoryItemRawData;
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

std::vector<LocalInventoryItem> PushInventoryUseCase::DirtyRows(const std::string& userId, bool authentic) const {
    std::vector<LocalInventoryItem> rows;
    for (auto& row : _localRepository->GetDirtyLocalInventoryItems(userId))
        if (row.IsDirty() && _localInventoryItemAuthenticator->IsAuthentic(row) == authentic) rows.push_back(std::move(row));
    return rows;
}

Platform::Async::Task<std::int32_t> PushInventoryUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    std::vector<LocalInventoryItem> sent;
    std::exception_ptr failure;
    try {
        if (DirtyRows(userId, true).empty()) {
            Core::VLog::LogMessage("Nothing to push: all users inventory items are clean!");
            co_return 0;
        }
        // Another device may have raised an amount since this one last pulled: the cloud is
        // read first, so a lower amount never goes over a greater one.
        std::map<std::string, std::optional<std::int32_t>> cloud;
        for (const auto& item : co_await _remoteRepository->GetRemoteInventoryItems(userId)) {
            if (item.UserId() != userId) continue;
            // An unconfirmed or cached document does not say what the server holds.
            cloud[item.CatalogItemId()] = item.IsDirty() ? std::nullopt : std::optional(item.Amount());
        }

        // Read again: rows may have changed while the cloud answered.
        std::vector<RemoteInventoryItem> items;
        std::vector<LocalInventoryItemRawData> raised;
        for (const auto& row : DirtyRows(userId, true)) {
            const auto& item = row.InventoryItem();
            const auto& id = item.CatalogItem().Id();
            auto found = cloud.find(id);
            if (found != cloud.end() && !found->second) continue;  // stays dirty for a later push
            if (found != cloud.end() && *found->second > item.Amount()) {
                raised.emplace_back(userId, id, *found->second,
                                    _localInventoryItemAuthenticator->CreateToken(id, *found->second),
                                    item.CreatedAt(), item.UpdatedAt(), false);
                continue;
            }
            items.emplace_back(userId, id, item.Amount(), item.CreatedAt(), item.UpdatedAt(), true);
            sent.push_back(row);
        }
        _localRepository->AddOrUpdateLocalInventoryItems(raised);
        // A row whose token fails is never sent; its flag is cleared with the others'.
        auto cleared = DirtyRows(userId, false);
        cleared.insert(cleared.end(), sent.begin(), sent.end());
        _localRepository->SetLocalInventoryItemsDirty(userId, cleared, false);
        if (!items.empty()) co_await _remoteRepository->AddOrUpdateRemoteInventoryItems(userId, items);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!sent.empty()) RestoreDirtyFlags(userId, sent);
    Core::VLog::LogPublicWarning("Push users inventory items error: " + Platform::DescribeException(failure));
    co_return -1;
}

void PushInventoryUseCase::RestoreDirtyFlags(const std::string& userId, const std::vector<LocalInventoryItem>& rows) {
    try {
        _localRepository->SetLocalInventoryItemsDirty(userId, rows, true);
    } catch (...) {
        Core::VLog::LogError(std::current_exception());
    }
}

}  // namespace Korvashane::Vesk::Domain::Inventory
