#include "Vesk/Vesk.Domain.Users/MarkUserProfileDirtyUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Users {

MarkUserProfileDirtyUseCase::MarkUserProfileDirtyUseCase(UserProfileStores stores) : _stores(std::move(stores)) {
    if (!_stores.users || !_stores.statistics || !_stores.wallets ||
        !_stores.statisticsAuthenticator || !_stores.walletAuthenticator)
        throw Platform::ArgumentNullException("MarkUserProfileDirtyUseCase");
}

std::int32_t MarkUserProfileDirtyUseCase::Execute(const UserIdArgument& args) {
    const auto& userId = args.UserId();
    // The user row has no token: it is the player's as it stands.
    _stores.users->SetLocalUserDirty(userId, true);
    _stores.statistics->MarkAllLocalUserGameStatisticsDirty(userId, *_stores.statisticsAuthenticator);
    _stores.wallets->MarkAllLocalWalletsDirty(userId, *_stores.walletAuthenticator);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Users
