#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersProfilesRepository.h"
#include "Vesk/Vesk.Domain.Users/IDeleteRemoteClientGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

class DeleteRemoteClientGameProfileUseCase final : public IDeleteRemoteClientGameProfileUseCase {
public:
    DeleteRemoteClientGameProfileUseCase(
        std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> localUsersProfilesRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository,
        std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
            localUserGameStatisticsItemAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> _localUsersProfilesRepository;
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> _remoteUsersProfilesRepository;
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        _localUserGameStatisticsItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
