#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Remote/IRemoteUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Domain.Users/IPushUserGameStatisticsUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// The flags of the rows sent are cleared once the cloud has acknowledged the write, unless a
// value changed meanwhile; a write that fails leaves them dirty for the next push.
class PushUserGameStatisticsUseCase final : public IPushUserGameStatisticsUseCase {
public:
    PushUserGameStatisticsUseCase(
        std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
            localUsersGamesStatisticsRepository,
        std::shared_ptr<Data::Users::Remote::IRemoteUsersGamesStatisticsRepository>
            remoteUsersGamesStatisticsRepository,
        std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
            localUserGameStatisticsItemAuthenticator);

    Platform::Async::Task<std::int32_t> Execute(const UserIdArgument& args) override;

private:
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        _localUsersGamesStatisticsRepository;
    std::shared_ptr<Data::Users::Remote::IRemoteUsersGamesStatisticsRepository>
        _remoteUsersGamesStatisticsRepository;
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        _localUserGameStatisticsItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
