#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentSeasonStatisticsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Rows whose token fails are left out silently.
class PushTournamentSeasonStatisticsUseCase final : public IPushTournamentSeasonStatisticsUseCase {
public:
    PushTournamentSeasonStatisticsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            localStatistics,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
            remoteStatistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator);

    Platform::Async::Task<bool> Execute(const PushTournamentSeasonStatisticsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
        _localStatistics;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersGamesStatisticsRepository>
        _remoteStatistics;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _statisticsAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
