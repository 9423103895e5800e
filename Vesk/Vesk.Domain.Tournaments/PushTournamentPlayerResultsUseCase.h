#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Data.Tournaments/Remote/IRemoteTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/IPushTournamentPlayerResultsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Rows whose token fails are left out silently; a Failed or Unknown result, which the cloud
// has no text for, is left out with a warning so the user's other results still go.
class PushTournamentPlayerResultsUseCase final : public IPushTournamentPlayerResultsUseCase {
public:
    PushTournamentPlayerResultsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
        std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> remoteResults,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator);

    Platform::Async::Task<bool> Execute(const PushTournamentPlayerResultsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> _localResults;
    std::shared_ptr<Data::Tournaments::Remote::IRemoteTournamentsPlayersResultsRepository> _remoteResults;
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        _resultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
