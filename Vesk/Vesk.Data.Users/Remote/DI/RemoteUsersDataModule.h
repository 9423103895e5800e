/*
 * The constructor fills the providers and the getters hand out the stored pointers, so repeated
 * calls to one getter answer the same provider. The pointers are returned by value, which lets a
 * caller keep a provider after the module itself is destroyed.
 */
#pragma once
// The cloud users repositories, one each for the framework, made on their first request.
#include <memory>

#include "Vesk/Vesk.Core.Cloud/DI/ICloudCoreModule.h"
#include "Vesk/Vesk.Data.Users/Remote/DI/IRemoteUsersDataModule.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Remote::DI {

class RemoteUsersDataModule final : public IRemoteUsersDataModule {
public:
    // Throws ArgumentNullException when the module is null. The factories hold their own copies of
    // the pointer, so the module is not kept as a field.
    explicit RemoteUsersDataModule(const std::shared_ptr<Core::Cloud::ICloudCoreModule>& cloudCoreModule);

    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersProfilesRepository>>>
    GetRemoteUsersGamesProfilesRepository() override {
        return _remoteUsersProfilesRepositoryProvider;
    }
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersGamesStatisticsRepository>>>
    GetRemoteUserGameStatisticsRepository() override {
        return _remoteUsersGamesStatisticsRepositoryProvider;
    }

private:
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersRepository>>> _remoteUsersRepositoryProvider;
    // Held as providers of the interface type, so users of this module do not depend on the
    // concrete repository.
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersProfilesRepository>>>
        _remoteUsersProfilesRepositoryProvider;
    std::shared_ptr<Core::IProvider<std::shared_ptr<IRemoteUsersGamesStatisticsRepository>>>
        _remoteUsersGamesStatisticsRepositoryProvider;
};

}  // namespace Korvashane::Vesk::Data::Users::Remote::DI
