/*
 * Assembles a profile from two repositories: the user is looked up first, and the statistics are
 * read only when that user exists.
 */
#include "Vesk/Vesk.Data.Users/Local/LocalUsersProfilesRepository.h"

#include "Platform/Core/Exceptions.h"

namespace Korvashane::Vesk::Data::Users::Local {

LocalUsersProfilesRepository::LocalUsersProfilesRepository(
    std::shared_ptr<ILocalUsersRepository> localUsersRepository,
    std::shared_ptr<ILocalUsersGamesStatisticsRepository> localUsersGamesStatisticsRepository)
    : _localUsersRepository(std::move(localUsersRepository)),
      _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)) {
    // Both repositories are required; checking them here lets GetLocalUserProfile use them
    // unchecked.
    if (!_localUsersRepository)
        throw Platform::ArgumentNullException("localUsersRepository");
    if (!_localUsersGamesStatisticsRepository)
        throw Platform::ArgumentNullException("localUsersGamesStatisticsRepository");
}

std::optional<LocalUserProfile> LocalUsersProfilesRepository::GetLocalUserProfile(const std::string& userId) {
    auto localUser = _localUsersRepository->GetLocalUser(userId);
    if (!localUser)
        return std::nullopt;
    // A user without statistics still gives a profile, with an empty list. The user is moved out
    // of the optional, which isn't used afterwards.
    return LocalUserProfile(std::move(*localUser),
                            _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(userId));
}

}  // namespace Korvashane::Vesk::Data::Users::Local
