/*
 * Stores player results locally as changes still waiting for a push. Execute builds one row per
 * result, lets the authenticator sign it if the arguments ask for that, and hands the whole batch
 * to the repository.
 */
#pragma once
#include <memory>

#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentPlayerResultAuthenticator.h"
#include "Vesk/Vesk.Data.Tournaments/Local/ILocalTournamentsPlayersResultsRepository.h"
#include "Vesk/Vesk.Domain.Tournaments/ISaveTournamentPlayerResultsUseCase.h"

namespace Korvashane::Vesk::Domain::Tournaments {

// Keeps nothing between calls except its two shared dependencies, and neither is null once
// construction has succeeded.
class SaveTournamentPlayerResultsUseCase final : public ISaveTournamentPlayerResultsUseCase {
public:
    SaveTournamentPlayerResultsUseCase(
        std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> localResults,
        std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
            resultAuthenticator);

    // One upsert of every result as a dirty row; a storage failure leaves the call.
    std::int32_t Execute(const SaveTournamentPlayerResultsUseCaseArgs& args) override;

private:
    std::shared_ptr<Data::Tournaments::Local::ILocalTournamentsPlayersResultsRepository> _localResults;
    // Used only when the arguments ask for tokens, yet required by the constructor in either case.
    std::shared_ptr<const Data::Tournaments::Local::ILocalTournamentPlayerResultAuthenticator>
        _resultAuthenticator;
};

}  // namespace Korvashane::Vesk::Domain::Tournaments
