#include "Vesk/Vesk.Domain.Users/DeleteRemoteClientGameProfileUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"

namespace Korvashane::Vesk::Domain::Users {

DeleteRemoteClientGameProfileUseCase::DeleteRemoteClientGameProfileUseCase(
    std::shared_ptr<Data::Users::Local::ILocalUsersProfilesRepository> localUsersProfilesRepository,
    std::shared_ptr<Data::Users::Remote::IRemoteUsersProfilesRepository> remoteUsersProfilesRepository,
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        localUserGameStatisticsItemAuthenticator)
    : _localUsersProfilesRepository(std::move(localUsersProfilesRepository)),
      _remoteUsersProfilesRepository(std::move(remoteUsersProfilesRepository)),
      _localUserGameStatisticsItemAuthenticator(std::move(localUserGameStatisticsItemAuthenticator)) {
    if (!_localUsersProfilesRepository)
        throw Platform::ArgumentNullException("localUsersProfilesRepository");
    if (!_remoteUsersProfilesRepository)
        throw Platform::ArgumentNullException("remoteUsersProfilesRepository");
    if (!_localUserGameStatisticsItemAuthenticator)
        throw Platform::ArgumentNullException("localUserGameStatisticsItemAuthenticator");
}

Platform::Async::Task<std::int32_t> DeleteRemoteClientGameProfileUseCase::Execute(
    const UserIdArgument& args) {
    auto profile = _localUsersProfilesRepository->GetLocalUserProfile(args.UserId());
    if (!profile)
        throw Platform::InvalidOperationException("Client game profile is empty!");
    const auto& user = profile->LocalUser().User();
    Data::Users::UserRawData rawData(user.Id(), user.Name(), user.Avatar(), user.Country());
    std::vector<Core::Entities::UserGameStatisticsItem> items;
    for (const auto& row : profile->GameStatistics()) {
        if (_localUserGameStatisticsItemAuthenticator->IsAuthentic(row))
            items.push_back(row.StatisticsItem());
        else
            Core::VLog::LogWarning(
                fmt::format("Delete client game profile warning: {0} is not authentic!", row.ToString()));
    }
    co_await _remoteUsersProfilesRepository->DeleteRemoteUserProfile(rawData, items);
    co_return 0;
}

}  // namespace Korvashane::Vesk::Domain::Users
