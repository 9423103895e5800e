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
    if (!_cloudStorage) throw Platform::ArgumentNullException("cloudStorage");
    if (!_remoteInventoryItemMapper) throw Platform::ArgumentNullException("remoteInventoryItemMapper");
    if (!_fillOutCommand) throw Platform::ArgumentNullException("fillOutCommand");
}

Platform::Async::Task<> RemoteInventoryItemsRepository::AddOrUpdateRemoteInventoryItems(
    const std::string& userId, const std::vector<RemoteInventoryItem>& items) {
    const auto collectionPath = UsersInventoryScheme::GetCollectionPath(userId);
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> drafts;
    drafts.reserve(items.size());
    for (const auto& item : items)
        drafts.push_back(_fillOutCommand->Execute({_cloudStorage->CreateDocumentDraft(collectionPath, item.CatalogItemId()), item}));
    co_await _cloudStorage->WriteDocuments(std::move(drafts));
}

Platform::Async::Task<std::vector<RemoteInventoryItem>> RemoteInventoryItemsRepository::GetRemoteInventoryItems(
    const std::string& userId) {
    auto documents = co_await _cloudStorage->CreateQuery(UsersInventoryScheme::GetCollectionPath(userId))->Execute();
    std::vector<RemoteInventoryItem> items;
    items.reserve(documents.size());
    for (const auto& document : documents) items.push_back(_remoteInventoryItemMapper->Map(document));
    co_return items;
}

}  // namespace Korvashane::Vesk::Data::Inventory::Remote
