#pragma once
// The user's row (name, avatar, country), game statistics and wallets, marked to be pushed
// (see IMarkUserRecordsDirtyUseCase).
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletAuthenticator.h"
#include "Vesk/Vesk.Data.Wallets/Local/ILocalWalletsRepository.h"
#include "Vesk/Vesk.Domain/IMarkUserRecordsDirtyUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

struct UserProfileStores {
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> users;
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository> statistics;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletsRepository> wallets;
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator> statisticsAuthenticator;
    std::shared_ptr<Data::Wallets::Local::ILocalWalletAuthenticator> walletAuthenticator;
};

class MarkUserProfileDirtyUseCase final : public IMarkUserRecordsDirtyUseCase {
public:
    explicit MarkUserProfileDirtyUseCase(UserProfileStores stores);

    std::int32_t Execute(const UserIdArgument& args) override;

private:
    UserProfileStores _stores;
};

}  // namespace Korvashane::Vesk::Domain::Users
