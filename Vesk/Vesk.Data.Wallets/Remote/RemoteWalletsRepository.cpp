#include "Vesk/Vesk.Data.Wallets/Remote/RemoteWalletsRepository.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core.Cloud/Scheme/UsersWalletsScheme.h"

namespace Korvashane::Vesk::Data::Wallets::Remote {

RemoteWalletsRepository::RemoteWalletsRepository(std::shared_ptr<Core::Cloud::ICloudStorage> cloudStorage,
                                                 std::unique_ptr<FillOutRemoteWalletDocumentDraftCommand> fillOutCommand,
                                                 std::unique_ptr<RemoteWalletFromDocumentMapper> remoteWalletMapper)
    : _cloudStorage(std::move(cloudStorage)),
      _fillOutCommand(std::move(fillOutCommand)),
      _remoteWalletMapper(std::move(remoteWalletMapper)) {
    if (!_cloudStorage) throw Platform::ArgumentNullException("cloudStorage");
    if (!_fillOutCommand) throw Platform::ArgumentNullException("fillOutCommand");
    if (!_remoteWalletMapper) throw Platform::ArgumentNullException("remoteWalletMapper");
}

Platform::Async::Task<> RemoteWalletsRepository::AddOrUpdateRemoteWallets(
    const std::string& userId, const std::vector<Core::Entities::Wallet>& wallets) {
    const auto collectionPath = Core::Cloud::Scheme::UsersWalletsScheme::GetCollectionPath(userId);
    std::vector<std::shared_ptr<Core::Cloud::IDocumentDraft>> drafts;
    drafts.reserve(wallets.size());
    for (const auto& wallet : wallets) {
        auto draft = _cloudStorage->CreateDocumentDraft(collectionPath, wallet.CurrencyId());
        drafts.push_back(_fillOutCommand->Execute({draft, wallet.UserId(), wallet.CurrencyId(), wallet.Balance()}));
    }
    co_await _cloudStorage->WriteDocuments(std::move(drafts));
}

}  // namespace Korvashane::Vesk::Data::Wallets::Remote
