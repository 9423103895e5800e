/*
 * Gives access to the cloud repositories for user profiles and for game statistics. The getters
 * answer providers and not the repositories themselves, so a caller can hold a provider and ask
 * for the repository later.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Core/DI/IProvider.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"

namespace Korvashane::Vesk::Data::Users::Remote::DI {

class IRemoteUsersDataModule {
public:
    virtual ~IRemoteUsersDataModule() = default;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersProfilesRepository>>>
    GetRemoteUsersGamesProfilesRepository() = 0;
    virtual std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersGamesStatisticsRepository>>>
    GetRemoteUserGameStatisticsRepository() = 0;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote::DI
