/*
 * Reads and writes a user's inventory documents in cloud storage. Both writes build their drafts
 * through Drafts, then pass them either to the storage in one call or one by one to the caller's
 * transaction. Both reads turn documents into items through the mapper. The collection path comes
 * from the user id, and the catalog item id serves as the document id.
 */
#include "Vesk/Vesk.Data.Inventory/Remote/RemoteInventoryItemsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersInventoryScheme.h"

namespace Korvashane::Vesk::Data::Inventory::Remote {

using Core::Cloud::Scheme::UsersInventoryScheme;

RemoteInventoryItemsRepository::RemoteInventoryItemsRepository(
    std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
    std::unique_ptr<RemoteInventoryItemFromDocumentMapper> remoteInventoryItemMapper,
    std::unique_ptr<FillOutRemoteInventoryDocumentDraftCommand> fillOutCommand)
    : _cloudStorage(std::move(cloudStorage)),
      _remoteInventoryItemMapper(std::move(remoteInventoryItemMapper)),
      _fillOutCommand(std::move(fillOutCommand)) {
    // The checks look at the members because the parameters have been moved from by now and are
    // null.
    if (!_cloudStorage) throw Platform::ArgumentNullException("cloudStorage");
    if (!_remoteInventoryItemMapper) throw Platform::ArgumentNullException("remoteInventoryItemMapper");
    if (!_fillOutCommand) throw Platform::ArgumentNullException("fillOutCommand");
}

// Drafts come in the order of the items, and two items with the same CatalogItemId give two drafts
// of one document. The path follows the userId argument while "owner_id" follows the item, so the
// two agree only for items of that user.
std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> RemoteInventoryItemsRepository::Drafts(
    const std::string& userId, const std::vector<RemoteInventoryItem>& items) {
    const auto collectionPath = UsersInventoryScheme::GetCollectionPath(userId);
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> drafts;
    drafts.reserve(items.size());
    for (const auto& item : items)
        drafts.push_back(_fillOutCommand->Execute({_cloudStorage->CreateDocumentDraft(collectionPath, item.CatalogItemId()), item}));
    return drafts;
}

Platform::Async::Task<> RemoteInventoryItemsRepository::AddOrUpdateRemoteInventoryItems(
    const std::string& userId, const std::vector<RemoteInventoryItem>& items) {
    // All drafts are built before the storage is called, so an exception while building one means
    // that nothing is written.
    co_await _cloudStorage->WriteDocuments(Drafts(userId, items));
}

Platform::Async::Task<> RemoteInventoryItemsRepository::RunTransaction(
    std::function<Platform::Async::Task<>(Core::Cloud::ICloudTransaction&)> body) {
    // Not a coroutine: the storage's own task goes straight to the caller.
    return _cloudStorage->RunTransaction(std::move(body));
}

Platform::Async::Task<std::optional<RemoteInventoryItem>> RemoteInventoryItemsRepository::GetRemoteInventoryItem(
    Core::Cloud::ICloudTransaction& transaction, const std::string& userId, const std::string& catalogItemId) {
    auto document = co_await transaction.Get(UsersInventoryScheme::GetCollectionPath(userId), catalogItemId);
    // Tested before mapping because the mapper throws on a null document.
    if (!document) co_return std::nullopt;
    co_return _remoteInventoryItemMapper->Map(document);
}

void RemoteInventoryItemsRepository::AddOrUpdateRemoteInventoryItems(Core::Cloud::ICloudTransaction& transaction,
                                                                     const std::string& userId,
                                                                     const std::vector<RemoteInventoryItem>& items) {
    // The loop keeps the returned vector alive to its end, so each draft can be moved out of it.
    // Writing starts only after every draft is built.
    for (auto& draft : Drafts(userId, items)) transaction.Write(std::move(draft));
}

Platform::Async::Task<std::vector<RemoteInventoryItem>> RemoteInventoryItemsRepository::GetRemoteInventoryItems(
    const std::string& userId) {
    // The whole collection is read in one query, and the items keep the order of its documents.
    auto documents = co_await _cloudStorage->CreateQuery(UsersInventoryScheme::GetCollectionPath(userId))->Execute();
    std::vector<RemoteInventoryItem> items;
    items.reserve(documents.size());
    for (const auto& document : documents) items.push_back(_remoteInventoryItemMapper->Map(document));
    co_return items;
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
