#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUserGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Domain.Users/IApplyGameStatisticsToUserUseCase.h"

namespace Korvashane::Vesk::Domain::Users {

// Every change combines with the value stored before the call; the rows are written dirty
// with fresh tokens and go with a later push.
class ApplyGameStatisticsToUserUseCase final : public IApplyGameStatisticsToUserUseCase {
public:
    ApplyGameStatisticsToUserUseCase(
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesPropertiesRepository,
        std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
            localUsersGamesStatisticsRepository,
        std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
            localUserGameStatisticsItemAuthenticator);

    std::int32_t Execute(const ApplyGameStatisticsToUserUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesPropertiesRepository;
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        _localUsersGamesStatisticsRepository;
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        _localUserGameStatisticsItemAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Users
