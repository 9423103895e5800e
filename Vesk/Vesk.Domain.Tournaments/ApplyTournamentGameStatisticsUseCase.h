#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Games/Local/IGamesPropertiesRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerGameStatisticsItemAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersGamesStatisticsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IApplyTournamentGameStatisticsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Each change combines with the stored value (read once, before any change) by its
// property's update method; a stored row whose token fails counts as absent and the change
// is stored as it is. A sum that would leave its integer range is refused for that property
// with a public warning; the other changes still apply. Unknown and ignored properties are
// skipped. The rows are written dirty with fresh tokens in one upsert.
class ApplyTournamentGameStatisticsUseCase final : public IApplyTournamentGameStatisticsUseCase {
public:
    ApplyTournamentGameStatisticsUseCase(
        std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> gamesProperties,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> players,
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository>
            statistics,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
            statisticsAuthenticator);

    std::int32_t Execute(const ApplyTournamentGameStatisticsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Games::Local::IGamesPropertiesRepository> _gamesProperties;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersRepository> _players;
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersGamesStatisticsRepository> _statistics;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerGameStatisticsItemAuthenticator>
        _statisticsAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
