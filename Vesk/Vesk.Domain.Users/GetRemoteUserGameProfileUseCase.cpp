#include "Vesk/Vesk.Domain.Users/GetRemoteUserGameProfileUseCase.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Domain::Users {

GetRemoteUserGameProfileUseCase::GetRemoteUserGameProfileUseCase(
    std::shared_ptr<Data::Games::Local::IGamesRepository> gamesRepository,
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository)
    : _gamesRepository(std::move(gamesRepository)),
      _gamesPropertiesRepository(std::move(gamesPropertiesRepository)),
      _remoteUsersProfilesRepository(std::move(remoteUsersProfilesRepository)) {
    if (!_gamesRepository)
        throw Platform::ArgumentNullException("gamesRepository");
    if (!_gamesPropertiesRepository)
        throw Platform::ArgumentNullException("gamesPropertiesRepository");
    if (!_remoteUsersProfilesRepository)
        throw Platform::ArgumentNullException("remoteUsersProfilesRepository");
}

Platform::Async::Task<std::optional<Data::Users::Remote::RemoteUserProfile>>
GetRemoteUserGameProfileUseCase::Execute(const UserIdArgument& args) {
    Data::Users::Remote::GetRemoteUserGameProfileArgs readArgs(
        args.UserId(), _gamesRepository->GetGames(), _gamesPropertiesRepository->GetGamesProperties());
    co_return co_await _remoteUsersProfilesRepository->GetRemoteUserProfile(readArgs);
}

}  // namespace Korvashane::Vesk::Domain::Users
