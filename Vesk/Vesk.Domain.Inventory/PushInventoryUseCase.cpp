#include "Vesk/Vesk.Domain.Inventory/PushInventoryUseCase.h"

#include <map>
#include <optional>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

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

namespace {
using Data::Inventory::Remote::IRemoteInventoryItemsRepository;

// One attempt of the read-merge-write: an item the server holds more of is not written, its row
// is to take the server's amount instead (`raised`, as the last attempt left it).
Platform::Async::Task<> MergeAmounts(Core::Cloud::ICloudTransaction& transaction,
                                     std::shared_ptr<IRemoteInventoryItemsRepository> remote,
                                     std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> authenticator,
                                     std::string userId, std::vector<RemoteInventoryItem> items,
                                     std::shared_ptr<std::vector<LocalInventoryItemRawData>> raised) {
    std::map<std::string, std::int32_t> cloud;
    for (const auto& item : items) {
        auto found = co_await remote->GetRemoteInventoryItem(transaction, userId, item.CatalogItemId());
        // A document of another owner says nothing of what the player holds there.
        if (found && found->UserId() == userId) cloud[item.CatalogItemId()] = found->Amount();
    }
    raised->clear();
    std::vector<RemoteInventoryItem> written;
    for (const auto& item : items) {
        auto found = cloud.find(item.CatalogItemId());
        if (found != cloud.end() && found->second > item.Amount()) {
            raised->emplace_back(userId, item.CatalogItemId(), found->second,
                                 authenticator->CreateToken(item.CatalogItemId(), found->second), item.CreatedAt(),
                                 item.UpdatedAt(), false);
            continue;
        }
        written.push_back(item);
    }
    if (!written.empty()) remote->AddOrUpdateRemoteInventoryItems(transaction, userId, written);
}

// Another device may have raised an amount since this one last pulled: the amounts are read and
// written in one cloud transaction, so a lower amount never goes over a greater one, even one
// written between the read and the write; the row takes the greater amount instead, clean.
Platform::Async::Task<> WriteAmountsNotBelowTheCloud(
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemsRepository> local,
    std::shared_ptr<IRemoteInventoryItemsRepository> remote,
    std::shared_ptr<Data::Inventory::Local::ILocalInventoryItemAuthenticator> authenticator, std::string userId,
    std::vector<RemoteInventoryItem> items) {
    auto raised = std::make_shared<std::vector<LocalInventoryItemRawData>>();
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body =
        [=](Core::Cloud::ICloudTransaction& transaction) {
            return MergeAmounts(transaction, remote, authenticator, userId, items, raised);
        };
    co_await remote->RunTransaction(std::move(body));
    local->AddOrUpdateLocalInventoryItems(*raised);
}
}  // namespace

Platform::Async::Task<std::int32_t> PushInventoryUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localRepository;
    auto remote = _remoteRepository;
    auto authenticator = _localInventoryItemAuthenticator;
    return RunDirtyRowsPushAnswering<LocalInventoryItem, RemoteInventoryItem>({
        [=] { return local->GetDirtyLocalInventoryItems(userId); },
        [=](const LocalInventoryItem& row) -> std::optional<RemoteInventoryItem> {
            // A row whose token fails is never sent.
            if (!row.IsDirty() || !authenticator->IsAuthentic(row)) return std::nullopt;
            const auto& item = row.InventoryItem();
            return RemoteInventoryItem(userId, item.CatalogItem().Id(), item.Amount(), item.CreatedAt(),
                                       item.UpdatedAt(), true);
        },
        [=](std::vector<RemoteInventoryItem> items) {
            return WriteAmountsNotBelowTheCloud(local, remote, authenticator, userId, std::move(items));
        },
        [=](const std::vector<LocalInventoryItem>& rows) { local->ClearLocalInventoryItemsDirty(userId, rows); },
        "Nothing to push: all users inventory items are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogPublicWarning("Push users inventory items error: " + Platform::DescribeException(failure));
        },
        [=](const LocalInventoryItem& row) { return row.IsDirty() && !authenticator->IsAuthentic(row); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Inventory
