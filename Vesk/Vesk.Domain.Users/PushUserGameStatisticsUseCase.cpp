#include "Vesk/Vesk.Domain.Users/PushUserGameStatisticsUseCase.h"

#include <fmt/format.h>

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Core/Logging/VLog.h"
#include "Vesk/Vesk.Domain.Users/UseCaseFailures.h"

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
    std::vector<LocalUserGameStatisticsItem> sentRows;
    std::exception_ptr failure;
    try {
        std::vector<Core::Entities::UserGameStatisticsItem> kept;
        for (const auto& row : _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(userId)) {
            if (row.IsDirty() && _localUserGameStatisticsItemAuthenticator->IsAuthentic(row)) {
                kept.push_back(row.StatisticsItem());
                sentRows.push_back(row);
            }
        }
        if (kept.empty()) {
            Core::VLog::LogMessage("Nothing to push: all users statistics are clean!");
            co_return 0;
        }
        _localUsersGamesStatisticsRepository->SetLocalUserGameStatisticsDirty(userId, false);
        co_await _remoteUsersGamesStatisticsRepository->AddOrUpdateUserGameStatistics(userId, kept);
        co_return 0;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!sentRows.empty()) {
        // Only rows still clean and unchanged are marked again: a row changed meanwhile is
        // dirty already, and its newer value is what the next push must send.
        try {
            std::vector<LocalUserGameStatisticsItem> restore;
            for (const auto& current :
                 _localUsersGamesStatisticsRepository->GetLocalUserGameStatistics(userId))
                for (const auto& sent : sentRows)
                    if (current == sent && !current.IsDirty() && current.Token() == sent.Token())
                        restore.emplace_back(current.StatisticsItem(), current.Token(), true);
            if (!restore.empty())
                _localUsersGamesStatisticsRepository->UpdateLocalUserGameStatistics(restore);
        } catch (...) {
            Core::VLog::LogError(std::current_exception());
        }
    }
    Core::VLog::LogWarning(
        fmt::format("Push users statistics error: {0};", UseCaseFailures::Describe(failure)));
    co_return -1;
}

}  // namespace Korvashane::Vesk::Domain::Users
