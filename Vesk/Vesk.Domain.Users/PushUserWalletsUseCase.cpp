#include "Vesk/Vesk.Domain.Users/PushUserWalletsUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"

namespace Korvashane::Vesk::Domain::Users {

using Data::Wallets::Local::LocalWallet;

PushUserWalletsUseCase::PushUserWalletsUseCase(
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> localWalletsRepository,
    std::shared_ptr<Data::Wallets::Remote::IRemoteWalletsRepository> remoteWalletsRepository,
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> localWalletAuthenticator)
    : _localWalletsRepository(std::move(localWalletsRepository)),
      _remoteWalletsRepository(std::move(remoteWalletsRepository)),
      _localWalletAuthenticator(std::move(localWalletAuthenticator)) {
    if (!_localWalletsRepository) throw Platform::ArgumentNullException("localWalletsRepository");
    if (!_remoteWalletsRepository) throw Platform::ArgumentNullException("remoteWalletsRepository");
    if (!_localWalletAuthenticator)
        throw Platform::ArgumentNullException("localWalletAuthenticator");
}

Platform::Async::Task<std::int32_t> PushUserWalletsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    std::vector<LocalWallet> sent;
    std::exception_ptr failure;
    try {
        std::vector<Core::Entities::Wallet> kept;
        for (const auto& row : _localWalletsRepository->GetLocalWallets(userId)) {
            if (row.IsDirty() && _localWalletAuthenticator->IsAuthentic(row.Wallet(), row.Token())) {
                kept.push_back(row.Wallet());
                sent.push_back(row);
            }
        }
        if (kept.empty()) {
            Core::VLog::LogMessage("Nothing to push: all users wallets are clean!");
            co_return 0;
        }
        _localWalletsRepository->SetLocalWalletsDirty(userId, false);
        co_await _remoteWalletsRepository->AddOrUpdateRemoteWallets(userId, kept);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!sent.empty()) RestoreDirtyFlags(userId, sent);
    Core::VLog::LogWarning(fmt::format("Push users wallets error: {0}!", UseCaseFailures::Describe(failure)));
    co_return -1;
}

void PushUserWalletsUseCase::RestoreDirtyFlags(const std::string& userId, const std::vector<LocalWallet>& sent) {
    // Only wallets still clean and unchanged are marked again: one edited meanwhile is dirty
    // already, and its newer balance is what the next push must send.
    try {
        std::vector<LocalWallet> restore;
        for (const auto& current : _localWalletsRepository->GetLocalWallets(userId))
            for (const auto& row : sent)
                if (current == row && !current.IsDirty() && current.Wallet().Balance() == row.Wallet().Balance() &&
                    current.Token() == row.Token())
                    restore.emplace_back(current.Wallet(), current.Token(), true);
        if (!restore.empty()) _localWalletsRepository->UpdateLocalWallets(restore);
    } catch (...) {
        Core::VLog::LogError(std::current_exception());
    }
}

}  // namespace Korvashane::Vesk::Domain::Users
