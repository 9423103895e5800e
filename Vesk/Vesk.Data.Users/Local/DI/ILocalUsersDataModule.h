/*
 * Describes the access point to the local users storage: repositories for users, their game
 * statistics, their profiles and leaderboards, plus the authenticator of statistics rows. Callers
 * receive providers of interfaces, so they depend neither on the concrete classes nor on when
 * these are created.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Users/Local/ILeaderboardUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Local::DI {

class ILocalUsersDataModule {
public:
    // Virtual, so that deleting a module through this interface also runs the implementing class's
    // destructor and releases its providers.
    virtual ~ILocalUsersDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersRepository>>>
    GetLocalUsersRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersGamesStatisticsRepository>>>
    GetLocalUsersGameStatisticsRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersProfilesRepository>>>
    GetLocalUsersProfilesRepositoryProvider() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILeaderboardUsersRepository>>>
    GetLeaderboardUsersRepositoryProvider() = 0;
    // Handed out apart from the statistics repository, whose MarkAllLocalUserGameStatisticsDirty
    // takes an authenticator as an argument.
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUserGameStatisticsItemAuthenticator>>>
    GetLocalUserGameStatisticsItemAuthenticatorProvider() = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Local::DI
