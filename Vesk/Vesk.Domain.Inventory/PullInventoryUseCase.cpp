/*
 * Reads the user's cloud items, sorts them into two lists by whether the local row of the same
 * item has a valid token, and stores each list under its own rule: one may only raise amounts, the
 * other overwrites. Items the cloud does not list are not touched.
 */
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
    // Copied before the first co_await, since args is a reference that may be gone when the
    // coroutine resumes.
    auto userId = args.UserId();
    // Awaited before any local access: if the cloud read fails, the exception leaves with the
    // local rows as they were.
    auto remoteItems = co_await _remoteRepository->GetRemoteInventoryItems(userId);

    // A row whose token fails holds nobody's amount: the cloud's replaces it, even a lower one.
    std::set<std::string> forged;
    for (const auto& row : _localRepository->GetLocalInventoryItems(userId))
        if (!_localInventoryItemAuthenticator->IsAuthentic(row)) forged.insert(row.InventoryItem().CatalogItem().Id());

    // With 5 in the cloud and 8 in an authentic local row, the item goes to rows and the local 8
    // stays; if that row's token fails, it goes to replacements and becomes 5.
    std::vector<LocalInventoryItemRawData> rows;
    std::vector<LocalInventoryItemRawData> replacements;
    for (const auto& item : remoteItems) {
        // A dirty item carries a write the cloud has not confirmed, or comes from the cache, so it
        // does not count as the cloud's amount.
        if (item.IsDirty()) continue;
        if (item.UserId() != userId) {
            Core::VLog::LogWarning("Pull inventory warning: the item '" + item.CatalogItemId() + "' of user '" + userId +
                                   "' names the owner '" + item.UserId() + "'; it is skipped.");
            continue;
        }
        (forged.contains(item.CatalogItemId()) ? replacements : rows)
            .emplace_back(userId, item.CatalogItemId(), item.Amount(),
                          _localInventoryItemAuthenticator->CreateToken(item.CatalogItemId(), item.Amount()),
                          item.CreatedAt(), item.UpdatedAt(), false);
    }
    // An amount only grows: a local row holding a change not pushed yet keeps it unless the
    // cloud already holds more, and then takes the cloud's (the upsert only raises).
    _localRepository->AddOrUpdateLocalInventoryItems(rows);
    // Kept apart from the upsert above, which would leave a higher amount standing even where its
    // token fails.
    _localRepository->ReplaceLocalInventoryItems(replacements);
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::Inventory
