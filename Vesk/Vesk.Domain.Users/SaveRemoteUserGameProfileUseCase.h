#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"
#include "Vesk/Vesk.Domain.Users/ISaveRemoteUserGameProfileUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// Refuses with -1 a profile read from the cache or with pending writes, and one without a
// user id: a row of no user would be kept forever. Local rows that hold changes not pushed
// yet (dirty) are not replaced.
class SaveRemoteUserGameProfileUseCase final : public ISaveRemoteUserGameProfileUseCase {
public:
    SaveRemoteUserGameProfileUseCase(
        std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsersRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
            localUsersGamesStatisticsRepository,
        std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
            localUserGameStatisticsItemAuthenticator);

    std::int32_t Execute(const SaveRemoteUserGameProfileUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> _localUsersRepository;
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        _localUsersGamesStatisticsRepository;
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        _localUserGameStatisticsItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
