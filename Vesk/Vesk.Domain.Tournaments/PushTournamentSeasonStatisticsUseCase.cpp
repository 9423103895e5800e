#include "Vesk/Vesk.Domain.Tournaments/PushTournamentSeasonStatisticsUseCase.h"

#include "Platform/Core/Exceptions.h"
#include "Vesk/Vesk.Domain.Tournaments/TournamentPush.h"

namespace Korvashane::Vesk::Domain::Tournaments {

using Core::Entities::UserGameStatisticsItem;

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

// A failed write marks every statistic of the season dirty again: the flags are kept per
// season, and sending a clean value once more changes nothing in the cloud.
Platform::Async::Task<bool> PushTournamentSeasonStatisticsUseCase::Execute(
    const PushTournamentSeasonStatisticsUseCaseArgs& args) {
    auto local = _localStatistics;
    auto remote = _remoteStatistics;
    auto authenticator = _statisticsAuthenticator;
    auto ids = args;
    return RunTournamentPush<UserGameStatisticsItem>({
        [=] {
            std::vector<UserGameStatisticsItem> items;
            for (const auto& row : local->Get(ids.UserId, ids.TournamentId, ids.TournamentSeasonId)) {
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
        [=] { local->SetDirty(ids.UserId, ids.TournamentId, ids.TournamentSeasonId, true); },
    });
}

}  // namespace Korvashane::Vesk::Domain::Tournaments
