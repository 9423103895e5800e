/*
 * Holds the providers that the constructor fills and returns them from the getters. No getter
 * creates anything itself; creation happens when a caller invokes Provide on the result. Callers
 * may therefore fetch providers in any order, since the links between repositories are already set
 * up inside them.
 */
#pragma once
// The local users repositories and the statistics authenticator, one each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Database/DI/IDatabaseCoreModule.h"
#include "Vesk/Vesk.Data.Users/Local/DI/ILocalUsersDataModule.h"

namespace Korvashane::Vesk::Data::Users::Local::DI {

class LocalUsersDataModule final : public ILocalUsersDataModule {
public:
    // Raises ArgumentNullException for a null module. The providers keep their own shared pointer
    // to it, so the caller need not hold on to the module for them.
    explicit LocalUsersDataModule(const std::shared_ptr<Core::Database::IDatabaseCoreModule>& databaseCoreModule);

    // Returns a shared pointer by value, so the provider stays valid for the caller even after
    // this module is destroyed.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersRepository>>> GetLocalUsersRepositoryProvider()
        override {
        return _localUsersRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersGamesStatisticsRepository>>>
    GetLocalUsersGameStatisticsRepositoryProvider() override {
        return _localUsersGamesStatisticsRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersProfilesRepository>>>
    GetLocalUsersProfilesRepositoryProvider() override {
        return _localUsersProfilesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILeaderboardUsersRepository>>>
    GetLeaderboardUsersRepositoryProvider() override {
        return _leaderboardUsersRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUserGameStatisticsItemAuthenticator>>>
    GetLocalUserGameStatisticsItemAuthenticatorProvider() override {
        return _localUserGameStatisticsItemAuthenticatorProvider;
    }

private:
    // Also shared with the creation functions of the profiles and leaderboard repositories, so
    // replacing this member after construction would not reach them.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersRepository>>> _localUsersRepositoryProvider;
    // Shared with the same two creation functions as the users provider, and likewise has to be
    // set before they are built.
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersGamesStatisticsRepository>>>
        _localUsersGamesStatisticsRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUsersProfilesRepository>>>
        _localUsersProfilesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILeaderboardUsersRepository>>>
        _leaderboardUsersRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<ILocalUserGameStatisticsItemAuthenticator>>>
        _localUserGameStatisticsItemAuthenticatorProvider;
};

}  // namespace Korvashane::Vesk::Data::Users::Local::DI
