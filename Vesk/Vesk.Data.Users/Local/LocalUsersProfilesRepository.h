/*
 * Declares the profile reader that combines the users and statistics repositories. It keeps no
 * data of its own, so each call reads afresh from both.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Users/Local/ILocalUsersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersProfilesRepository.h"
#include "Vesk/Vesk.Data.Users/Local/ILocalUsersRepository.h"

namespace Korvashane::Vesk::Data::Users::Local {

class LocalUsersProfilesRepository final : public ILocalUsersProfilesRepository {
public:
    LocalUsersProfilesRepository(
        std::shared_ptr<ILocalUsersRepository> localUsersRepository,
        std::shared_ptr<ILocalUsersGamesStatisticsRepository> localUsersGamesStatisticsRepository);

    std::optional<LocalUserProfile> GetLocalUserProfile(const std::string& userId) override;

private:
    // Shared with other holders; both are non-null once the constructor has returned, since it
    // throws otherwise.
    std::shared_ptr<ILocalUsersRepository> _localUsersRepository;
    std::shared_ptr<ILocalUsersGamesStatisticsRepository> _localUsersGamesStatisticsRepository;
};

}  // namespace Korvashane::Vesk::Data::Users::Local
