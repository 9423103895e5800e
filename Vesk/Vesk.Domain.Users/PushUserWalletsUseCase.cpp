/*
 * Sends a user's dirty wallets whose tokens verify to the cloud as one batch. Execute supplies the
 * steps and the shared dirty-rows push runs them; the authenticator is asked both when choosing
 * what to send and when choosing which unsent rows lose their flag.
 */
#include "Vesk/Vesk.Domain.Users/PushUserWalletsUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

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
    // The lambdas capture these copies by value, so the push does not depend on this object or on
    // `args` once Execute has returned.
    auto userId = args.UserId();
    auto local = _localWalletsRepository;
    auto remote = _remoteWalletsRepository;
    auto authenticator = _localWalletAuthenticator;
    return RunDirtyRowsPushAnswering<LocalWallet, Core::Entities::Wallet>({
        [=] { return local->GetLocalWallets(userId); },
        [=](const LocalWallet& row) -> std::optional<Core::Entities::Wallet> {
            // A dirty wallet whose token fails is not sent, but the last step below picks it for
            // clearing. With three dirty wallets, one of them failing, two are written and all
            // three go to ClearLocalWalletsDirty. If the failing one is the only dirty wallet,
            // nothing is written, the push ends before the clearing and its flag stays.
            if (!row.IsDirty() || !authenticator->IsAuthentic(row.Wallet(), row.Token())) return std::nullopt;
            return row.Wallet();
        },
        [=](std::vector<Core::Entities::Wallet> wallets) -> Platform::Async::Task<> {
            co_await remote->AddOrUpdateRemoteWallets(userId, wallets);
        },
        [=](const std::vector<LocalWallet>& rows) { local->ClearLocalWalletsDirty(rows); },
        "Nothing to push: all users wallets are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogWarning(fmt::format("Push users wallets error: {0}!", UseCaseFailures::Describe(failure)));
        },
        [=](const LocalWallet& row) { return row.IsDirty() && !authenticator->IsAuthentic(row.Wallet(), row.Token()); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Users
