/*
 * Stores a user profile fetched from the cloud in the local database without overwriting local
 * changes that still wait for a push. Execute first refuses unusable profiles, then notes the
 * pending local statistics, builds clean rows from the cloud items and writes the user followed by
 * the statistics. The user row and the statistics rows are judged separately, so a pending user
 * does not hold back the statistics.
 */
#include "Vesk/Vesk.Domain.Users/SaveRemoteUserGameProfileUseCase.h"

#include <unordered_set>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Entities/EntityHash.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Users {

using Data::Users::Local::LocalUserGameStatisticsItem;

SaveRemoteUserGameProfileUseCase::SaveRemoteUserGameProfileUseCase(
    std::shared_ptr<Data::Users::Local::ILocalUsersRepository> localUsersRepository,
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        localUsersGamesStatisticsRepository,
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        localUserGameStatisticsItemAuthenticator)
    : _localUsersRepository(std::move(localUsersRepository)),
      _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)),
      _localUserGameStatisticsItemAuthenticator(std::move(localUserGameStatisticsItemAuthenticator)) {
    if (!_localUsersRepository)
        throw Platform::ArgumentNullException("localUsersRepository");
    if (!_localUsersGamesStatisticsRepository)
        throw Platform::ArgumentNullException("localUsersGamesStatisticsRepository");
    if (!_localUserGameStatisticsItemAuthenticator)
        throw Platform::ArgumentNullException("localUserGameStatisticsItemAuthenticator");
}

std::int32_t SaveRemoteUserGameProfileUseCase::Execute(const SaveRemoteUserGameProfileUseCaseArgs& args) {
    const auto& profile = args.RemoteUserGameProfile();
    const auto& remoteUser = profile.RemoteUser();
    // Both refusals come before any repository call, so a -1 leaves the local data as it was.
    if (remoteUser.IsDirty()) {
        Core::VLog::LogMessage("Can't save remote user data: data is dirty!");
        return -1;
    }
    const auto& user = remoteUser.User();
    if (user.Id().empty()) {
        Core::VLog::LogWarning("Can't save remote user data: the document names no user!");
        return -1;
    }

    // Rows with changes not pushed yet stay as they are; the next push sends them.
    std::unordered_set<LocalUserGameStatisticsItem, Core::Entities::EntityHasher> pending;
    // The lookup further down finds a pending row under a different cloud value only as far as the
    // equality and hash of LocalUserGameStatisticsItem leave value, token and flag out.
    for (const auto& row : _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(user.Id()))
        if (row.IsDirty())
            pending.insert(row);

    std::vector<LocalUserGameStatisticsItem> rows;
    for (const auto& item : profile.GameStatistics()) {
        if (item.IsDirty())
            continue;
        // Stored under the profile's own user, whatever a single item claims.
        const auto& statistic = item.StatisticsItem();
        Core::Entities::UserGameStatisticsItem owned(user.Id(), statistic.GameId(),
                                                     statistic.GamePropertyValue());
        // The token is made from the item as it will be stored, with the profile's user id, and
        // before `owned` is moved into the row.
        auto token = args.EncryptWithToken() ? _localUserGameStatisticsItemAuthenticator->CreateToken(owned)
                                             : std::string();
        LocalUserGameStatisticsItem row(std::move(owned), std::move(token), false);
        if (pending.contains(row))
            continue;
        rows.push_back(std::move(row));
    }

    // A missing local user and a clean one are treated alike: both take the cloud fields and are
    // stored clean, since the cloud already has them.
    auto localUser = _localUsersRepository->GetLocalUser(user.Id());
    if (localUser && localUser->IsDirty())
        Core::VLog::LogMessage("Remote user data: the local user has changes not pushed yet and is kept.");
    else
        _localUsersRepository->AddOrUpdateLocalUser(Data::Users::Local::LocalUser(user, false));
    // Written after the user because the statistics rows refer to the user row. The list is empty
    // when each cloud item was dirty or had a pending local row.
    _localUsersGamesStatisticsRepository->AddOrUpdateLocalUserGameStatistics(rows);
    return 0;
}

}  // namespace Korvashane::Vesk::Domain::Users
