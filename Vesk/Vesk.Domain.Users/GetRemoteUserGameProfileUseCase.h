#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Games/Local/IGamesRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Users/IGetRemoteUserGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

class GetRemoteUserGameProfileUseCase final : public IGetRemoteUserGameProfileUseCase {
public:
    GetRemoteUserGameProfileUseCase(
        std::shared_ptr<Data::Games::Local::IGamesRepository> gamesRepository,
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository);

    Platform::Async::Task<std::optional<Data::Users::Remote::RemoteUserProfile>> Execute(
        const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Games::Local::IGamesRepository> _gamesRepository;
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> _remoteUsersProfilesRepository;
};

}  // namespace Korvashane::Vesk::Domain::Users
