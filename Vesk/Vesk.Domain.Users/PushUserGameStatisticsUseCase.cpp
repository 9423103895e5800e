#include "Vesk/Vesk.Domain.Users/PushUserGameStatisticsUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"
#include "Vesk/Vesk.Domain/DirtyRowsPush.h"

namespace Korvashane::Vesk::Domain::Users {

using Data::Users::Local::LocalUserGameStatisticsItem;

PushUserGameStatisticsUseCase::PushUserGameStatisticsUseCase(
    std::shared_ptr<Data::Users::Local::ILocalUsersGamesStatisticsRepository>
        localUsersGamesStatisticsRepository,
    std::shared_ptr<Data::Users::Remote::IRemoteUsersGamesStatisticsRepository>
        remoteUsersGamesStatisticsRepository,
    std::shared_ptr<Data::Users::Local::ILocalUserGameStatisticsItemAuthenticator>
        localUserGameStatisticsItemAuthenticator)
    : _localUsersGamesStatisticsRepository(std::move(localUsersGamesStatisticsRepository)),
      _remoteUsersGamesStatisticsRepository(std::move(remoteUsersGamesStatisticsRepository)),
      _localUserGameStatisticsItemAuthenticator(std::move(localUserGameStatisticsItemAuthenticator)) {
    if (!_localUsersGamesStatisticsRepository)
        throw Platform::ArgumentNullException("localUsersGamesStatisticsRepository");
    if (!_remoteUsersGamesStatisticsRepository)
        throw Platform::ArgumentNullException("remoteUsersGamesStatisticsRepository");
    if (!_localUserGameStatisticsItemAuthenticator)
        throw Platform::ArgumentNullException("localUserGameStatisticsItemAuthenticator");
}

Platform::Async::Task<std::int32_t> PushUserGameStatisticsUseCase::Execute(const UserIdArgument& args) {
    auto userId = args.UserId();
    auto local = _localUsersGamesStatisticsRepository;
    auto remote = _remoteUsersGamesStatisticsRepository;
    auto authenticator = _localUserGameStatisticsItemAuthenticator;
    return RunDirtyRowsPushAnswering<LocalUserGameStatisticsItem, Core::Entities::UserGameStatisticsItem>({
        [=] { return local->GetLocalUserGameStatistics(userId); },
        [=](const LocalUserGameStatisticsItem& row) -> std::optional<Core::Entities::UserGameStatisticsItem> {
            if (!row.IsDirty() || !authenticator->IsAuthentic(row))
                return std::nullopt;
            return row.StatisticsItem();
        },
        [=](std::vector<Core::Entities::UserGameStatisticsItem> items) -> Platform::Async::Task<> {
            co_await remote->AddOrUpdateUserGameStatistics(userId, items);
        },
        [=](const std::vector<LocalUserGameStatisticsItem>& rows) { local->ClearLocalUserGameStatisticsDirty(rows); },
        "Nothing to push: all users statistics are clean!",
        [](std::exception_ptr failure) {
            Core::VLog::LogWarning(
                fmt::format("Push users statistics error: {0};", UseCaseFailures::Describe(failure)));
        },
        [=](const LocalUserGameStatisticsItem& row) { return row.IsDirty() && !authenticator->IsAuthentic(row); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Users
