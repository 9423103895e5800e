#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Users/IPushUserInfoUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// The dirty flag is cleared once the cloud has acknowledged the write, unless a field changed
// meanwhile; a write that fails leaves the user dirty, so the fields go with the next push.
class PushUserInfoUseCase final : public IPushUserInfoUseCase {
public:
    PushUserInfoUseCase(
        std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsersRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> _localUsersRepository;
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> _remoteUsersProfilesRepository;
};

}  // namespace Korvashane::Vesk::Domain::Users
