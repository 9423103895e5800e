#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPush.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::UserGameStatisticsItem;
using Data::Tournaments::Local::LocalTournamentPlayerGameStatisticsItem;

PushTournamentSeasonStatisticsUseCase::PushTournamentSeasonStatisticsUseCase(
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
        localStatistics,
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
        remoteStatistics,
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        statisticsAuthenticator)
    : _localStatistics(std::move(localStatistics)),
      _remoteStatistics(std::move(remoteStatistics)),
      _statisticsAuthenticator(std::move(statisticsAuthenticator)) {
    if (!_localStatistics)
        throw Platform::ArgumentNullException("localStatistics");
    if (!_remoteStatistics)
        throw Platform::ArgumentNullException("remoteStatistics");
    if (!_statisticsAuthenticator)
        throw Platform::ArgumentNullException("statisticsAuthenticator");
}

Platform::Async::Task<bool> PushTournamentSeasonStatisticsUseCase::Execute(
    const PushTournamentSeasonStatisticsUseCaseArgs& args) {
    auto local = _localStatistics;
    auto remote = _remoteStatistics;
    auto authenticator = _statisticsAuthenticator;
    auto ids = args;
    return RunTournamentPush<LocalTournamentPlayerGameStatisticsItem, UserGameStatisticsItem>({
        [=] { return local->Get(ids.UserId, ids.TournamentId, ids.TournamentSeasonId); },
        [=](const std::vector<LocalTournamentPlayerGameStatisticsItem>& rows) {
            std::vector<UserGameStatisticsItem> items;
            for (const auto& row : rows) {
                if (row.IsDirty() && authenticator->IsAuthentic(row))
                    items.push_back(row.TournamentPlayerGameStatisticsItem().StatisticsItem());
            }
            return items;
        },
        true,
        [=] { local->SetDirty(ids.UserId, ids.TournamentId, ids.TournamentSeasonId, false); },
        [=](std::vector<UserGameStatisticsItem> items) {
            return remote->CreateOrUpdateRemoteTournamentPlayerGameStatistics(
                {ids.UserId, ids.TournamentSeasonId, ids.TournamentId, std::move(items)});
        },
        [=](const std::vector<LocalTournamentPlayerGameStatisticsItem>& cleared) {
            local->RestoreDirty(cleared);
        },
    });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
